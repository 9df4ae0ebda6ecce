/*
 * Holds the window's wording as constant tables and builds the help text from its pieces. Each row
 * ties a control name to an English and a Croatian text, so the name works as a key and must not
 * be translated. The tables are plain data that nothing changes after start-up, and YambHelpText
 * is the only function. The include matters for more than the types: a const at namespace scope is
 * private to its file unless declared extern first, and the header does that.
 */
#include "games/yamb/yamb/yamb_texts.h"

namespace yamb {

// Rows 0 to 12 follow the Row enum of yamb_scoring.h, from Ones to Yamb, and rows 13 to 16 are the
// four sums of ColumnSums. The number in each control name equals the row's index, so a row moved
// here without its name would break that match. The array has a fixed size: too many rows fail to
// compile, but a forgotten one compiles and leaves null pointers in the last entry.
const std::array<LanguageRow, kHeaderCount> kRowHeaderTexts{{
    {"Opis0", "Ones", "Jedinice"},
    {"Opis1", "Twos", "Dvice"},
    {"Opis2", "Threes", "Trice"},
    {"Opis3", "Fours", "Četvorke"},
    {"Opis4", "Fives", "Petice"},
    {"Opis5", "Sixes", "Šestice"},
    {"Opis6", " Min", " Min"},
    {"Opis7", " Max", " Max"},
    {"Opis8", "Triple", "Tris"},
    {"Opis9", "Full", "Ful"},
    {"Opis10", "Straight", "Skala"},
    {"Opis11", "Poker", "Poker"},
    {"Opis12", "Yamb", "Jamb"},
    {"Opis13", "Sum 1", "Suma 1"},
    {"Opis14", "Sum 2", "Suma 2"},
    {"Opis15", "Sum 3", "Suma 3"},
    {"Opis16", "Sum 4", "Suma 4"},
}};

// In the same order and with the same control names as kRowHeaderTexts. The tips state in words
// what RowValue and SumColumn compute, so a change to a bonus or a limit there has to be made here
// in both languages. For example, three 4s are worth 3 x 4 + 10 = 22 as a Triple, and four 4s are
// worth 4 x 4 + 40 = 56 as a Poker. The tips for the first two sums say "exceed", which matches
// WithBonus: exactly 60 points add nothing.
const std::array<LanguageRow, kHeaderCount> kRowHeaderTips{{
    {"Opis0", "Collect dices with 1's. Points are sum of all dices with 1's.",
     "Prikupite jedinice. Bodovi su suma svih kockica sa jedinicama."},
    {"Opis1", "Collect dices with 2's. Points are sum of all dices with 2's.",
     "Prikupite dvice. Bodovi su suma svih kockica sa dvicama."},
    {"Opis2", "Collect dices with 3's. Points are sum of all dices with 3's.",
     "Prikupite trice. Bodovi su suma svih kockica sa tricama."},
    {"Opis3", "Collect dices with 4's. Points are sum of all dices with 4's.",
     "Prikupite četvorke. Bodovi su suma svih kockica sa četvorkama."},
    {"Opis4", "Collect dices with 5's. Points are sum of all dices with 5's.",
     "Prikupite petice. Bodovi su suma svih kockica sa peticama."},
    {"Opis5", "Collect dices with 6's. Points are sum of all dices with 6's.",
     "Prikupite šestice. Bodovi su suma svih kockica sa šesticama."},
    {"Opis6", "Collect minimum points. Points are sum of all dices.", "Prikupite minimum bodova. Bodovi su suma svih kockica."},
    {"Opis7", "Collect maximum points. Points are sum of all dices.", "Prikupite maximum bodova. Bodovi su suma svih kockica."},
    {"Opis8", "Collect 3 of a kind. Points are sum of 3 of a kind dices plus 10.",
     "Prikupite 3 iste kocke. Bodovi su suma 3 istih kocaka plus 10."},
    {"Opis9", "Collect full house, 3 of a kind and a 2 of a kind. Points are sum of full house dices plus 20.",
     "Prikupite ful, 3 iste i 2 iste kocke. Bodovi su suma fula plus 20."},
    {"Opis10", "Collect small straight (1-5) or large straight (2-6). Points are 45 for small or 50 for large straight.",
     "Prikupite malu skalu (1-5) ili veliku skalu (2-6). Bodovi su 45 za malu ili 50 za veliku skalu."},
    {"Opis11", "Collect 4 of a kind. Points are sum of poker dices plus 40.",
     "Prikupite 4 iste kocke. Bodovi su suma 4 istih kocaka plus 40."},
    {"Opis12", "Collect 5 of a kind. Points are  sum of 5 of a kind dices plus 50.",
     "Prikupite 5 istih kocaka. Bodovi su suma 5 istih kocaka plus 50."},
    {"Opis13", "Sum of rows of 1's-6's in a column. If you exceed 60 points in a column, 30 points will be added.",
     "Suma redaka od Jedinice do Šestice u stupcu. Ako pređete 60 bodova u stupcu, 30 bodova će biti dodano."},
    {"Opis14", "Points in a column are (Max-Min)*Ones. If you exceed 60 points in a column, 30 points will be added.",
     "Bodovi u stupcu su (Max-Min)*Jedinice. Ako pređete 60 bodova u stupcu, 30 bodova će biti dodano."},
    {"Opis15", "Sum of rows of Triple to Yamb in a column.", "Suma redaka od Trisa do Jamba u stupcu."},
    {"Opis16", "Sum4=Sum1+Sum2+Sum3 in a column.", "Suma4=Suma1+Suma2+Suma3 u stupcu."},
}};

// One tip for each column, in the order of the Column enum: top-down, bottom-up, free, announced.
// The first three describe what PlayableCells opens. The fourth also depends on
// YambTurns::ClickCell, which takes an announcement only while the turn is at its first throw, so
// a change to that rule belongs in this text too.
const std::array<LanguageRow, 4> kColumnTips{{
    {"pok0", "Fill it from top to the bottom in yellow blank field.", "Popunjava se od vrha do dna u žutom praznom polju."},
    {"pok1", "Fill it from bottom to the top in yellow blank field.", "Popunjava se od dna ka vrhu u žutom praznom polju."},
    {"pok2", "Fill it on your free will in yellow blank field.", "Popunjava se slobodno u žutom praznom polju."},
    {"pok3", "Before you fill it you have to announce it in first roll. Announce it on your free will in yellow blank field.",
     "Prije popunjavanja morate stupac najaviti u prvom bacanju. Najava je po slobodnoj volji u žutom praznom polju."},
}};

// Rows are told apart by control name, and several families end in an index that carries meaning:
// stay0 to stay3 are four dice and roll choices, the same range that YambTurns::gata accepts, and
// setas0 to setas4 give one place for each of the kMaxPlayers players. Adding a player or a dice
// choice therefore needs a row here as well. Unlike the arrays above, a vector allocates when it
// is built at program start, so the constructor of a global object in another file must not rely
// on its being filled already.
const std::vector<LanguageRow> kMenuTexts{
    {"opcija0", "New Game", "Nova igra"},
    {"pmod", "Network play with direct access", "Mrežno igranje sa izravnim pristupom"},
    {"cgs2", "Play on Game Server", "Igranje na Game Serveru"},
    {"cgs2_0", "Connect me automatically with random players", "Spoji me automatski sa slučajnim igračima"},
    {"cgs2_1", "Create a private game for me and my friends", "Kreiraj privatnu igru za mene i moje prijatelje"},
    {"cgs2_2", "Join me the private game of my friend", "Pridruži me privatnoj igri od mog prijatelja"},
    {"cgs2_4", "Disconnect from Game Server", "Odspoji me sa Game Servera"},
    {"mnuOptions", "Options", "Opcije"},
    {"nop", "Number of players", "Broj igrača"},
    {"misek", "Yamb type", "Vrsta Jamba"},
    {"mis3", "Computer auto roll", "Računalo automatski baca kocke"},
    {"mis4", "Computer auto next", "Računalo automatski bira slijedećeg igrača"},
    {"k34324", "Language", "Jezik"},
    {"skuieudi", "Skin", "Podloga"},
    {"skiny0", "Skin 1", "Podloga 1"},
    {"skiny1", "Skin 2", "Podloga 2"},
    {"bfint", "Bold fonts in table", "Podebljani fontovi u tablici"},
    {"tpnp", "Try UPnP port mapping", "Pokušaj UPnP mapiranje portova"},
    {"dsta", "Disable all new statistics", "Zabrani svu novu statistiku"},
    {"ipad", "Show IP addresses in the chat", "Prikaži IP adrese u chat-u"},
    {"same", "Send message in English", "Pošalji poruku na engleskom"},
    {"same2", "Send message in Croatian", "Pošalji poruku na hrvatskom"},
    {"mnuView", "View the main table", "Prikaži u glavnoj tablici"},
    {"tablice2", "View the satellite table", "Prikaži u satelit tablici"},
    {"imetab6", "Current player", "Trenutni igrač"},
    {"sjs", "Show Yamb Satellite", "Pokaži Jamb satelit"},
    {"statistika", "Statistics", "Statistika"},
    {"stay0", "5 dices, 3 rolls", "5 kockica, 3 bacanja"},
    {"stay1", "5 dices, 4 rolls", "5 kockica, 4 bacanja"},
    {"stay2", "6 dices, 2 rolls", "6 kockica, 2 bacanja"},
    {"stay3", "6 dices, 3 rolls", "6 kockica, 3 bacanja"},
    {"bestp", "Show the best result of people (H) for a current Yamb type",
     "Pokaži najbolji rezultat ljudi (H) za trenutnu vrstu Jamba"},
    {"bestc", "Show the best result of computer (C) for a current Yamb type",
     "Pokaži najbolji rezultat računala (C) za trenutnu vrstu Jamba"},
    {"fep", "Find external IP address", "Pronađi vanjsku IP adresu"},
    {"zizi", "Do testing", "Napravi testiranje"},
    {"krugs0", "25 rounds", "25 krugova"},
    {"krugs1", "50 rounds", "50 krugova"},
    {"krugs2", "100 rounds", "100 krugova"},
    {"krugs3", "250 rounds", "250 krugova"},
    {"krugs4", "500 rounds", "500 krugova"},
    {"krugs5", "1000 rounds", "1000 krugova"},
    {"krugs6", "5000 rounds (recommended)", "5000 krugova (preporuka)"},
    {"krugs7", "10000 rounds", "10000 krugova"},
    {"krugs8", "25000 rounds", "25000 krugova"},
    {"krugs9", "50000 rounds", "50000 krugova"},
    {"scfg", "Save configuration", "Snimi konfiguraciju"},
    {"rcfg", "Reload configuration", "Učitaj konfiguraciju"},
    {"menuDisconnect", "Disconnect", "Odspoji"},
    {"setas0", "Set as first", "Postavi kao prvog"},
    {"setas1", "Set as second", "Postavi kao drugog"},
    {"setas2", "Set as third", "Postavi kao trećeg"},
    {"setas3", "Set as fourth", "Postavi kao četvrtog"},
    {"setas4", "Set as fifth", "Postavi kao petog"},
};

// Long texts are written as adjacent literals, which the compiler joins with nothing between them,
// so each piece but the last must end in its own blank, as "the others as " does before "the
// clients". The comma alone separates the languages: if the one after the English text were lost,
// both texts would run together as English and the Croatian pointer would be null, with no error
// from the compiler. As with the menu texts, a vector lets rows be added without changing a count.
const std::vector<LanguageRow> kLabelTexts{
    {"Frame1", "Players names and types", "Imena i tipovi igrača"},
    {"Label12", "Select player by left click and choose his/her order by right click. You are waiting for other players.",
     "Odaberite igrača lijevom tipkom miša i njegov raspored desnom tipkom miša. Čekate druge igrače."},
    {"Label10",
     "Network mode runs over TCP/IP protocol (LAN, Internet). You have to select one computer as a server and the others as "
     "the clients. On the clients side you should specify server's address and the port.",
     "Mrežno igranje je preko TCP/IP protokola (LAN, Internet). Morate odabrati jedno računalo kao server a ostala kao "
     "klijente. Na strani klijenta unesite serverovu adresu i broj porta."},
    {"cmdSend", "Send", "Šalji"},
    {"Frame10ca", "Choose the playing order:", "Odaberite red igranja:"},
    {"Extl", "EXTERNAL IP:", "VANJSKA IP:"},
    {"Intl", "INTERNAL IP:", "UNUTARNJA IP:"},
    {"Otherl", "OTHER IPs:", "OSTALE IPs:"},
    {"Check1", "This computer is the server", "Ovo računalo je server"},
    {"Label9", "Your name:", "Vaše ime:"},
    {"Frame11", "Define a port:", "Definirajte port:"},
    {"Check2", "Automatically", "Automatski"},
    {"Frame3ca", "Select the server or the client:", "Odaberite server ili klijent:"},
    {"Frame4", "Server's address and the port:", "Serverova adresa i port:"},
    {"Label5", "Address:", "Adresa:"},
    {"Label3", "Wait for other players on Game Server i signal Play.", "Čekajte na ostale igrače na Game Serveru i signal Play."},
};

// Names the external address box as its control, but the same two texts serve each control listed
// in kAddressTipControls, so the wording must fit an address as well as a port.
const LanguageRow kAddressTip{"IPext", "Double click to copy to clipboard.", "Dvoklik za kopiranje."};
// Repeats IPext, the control named in kAddressTip, so a pass over this list alone covers all three
// boxes. The size is part of the type declared in the header, so another control means changing
// both places.
const std::array<const char*, 3> kAddressTipControls{"IPext", "IPint", "portek"};

namespace {

// The order of the rows is the order of the paragraphs in the help. Only the two language fields
// are read, so the control field has no use here. The blanks that open the second piece are part
// of the shown text and indent it. The pieces on mouse and Ctrl describe YambTurns::ClickCell: a
// plain left click writes the value, a right click announces, and Ctrl with a left click writes a
// 0. They need changing along with that method.
const std::array<LanguageRow, 9> kHelpPieces{{
    {"", "Assumption is that you are familiar with Yamb rules. You can also play shorter Yamb with some rows and columns "
         "disabled defining the playing table, by clicking on their headers before you start playing.",
     "Pretpostavka je kako znate pravila Jamba. Možete također igrati kraći Jamb bez nekih redova ili stupaca definirajući "
     "tablicu, klikanjem na njihove hedere prije početka igranja."},
    {"", "   Only controls that you need are mouse and <Ctrl> key:", "   Jedine kontrole koje trebate su miš i tipka <Ctrl>:"},
    {"", "-- Left click is for correct insertions.", "-- Lijeva tipka miša za ispravne unose."},
    {"", "-- Right click is to announce the fields of fourth column.", "-- Desna tipka miša za najavu polja u četvrtom stupcu."},
    {"", "-- Left click and <Ctrl> are to force insertions for bad results.",
     "-- Lijeva tipka miša i <Ctrl> za prisilni unos loših rezultata."},
    {"", "You can force zeroes to the field of fourth column even if it is not announced. Set the type of player C(omputer) "
         "or H(uman) by clicking.",
     "Možete unijeti nule u polje četvrtog stupca iako ga i ne najavite. Odaberite tip igrača C(računalo) ili H(čovjek) "
     "klikom miša."},
    {"", "Play Yamb offline or on network (LAN/Internet) over TCP/IP protocol. For example, you can play over network with "
         "your friend from other city or even other country.",
     "Igrajte Jamb lokalno ili na mreži (LAN/Internet) preko TCP/IP protokola. Na primjer, možete mrežno igrati s "
     "prijateljem iz drugog grada ili čak države."},
    {"", "Yamb supports LAN and Internet play via direct access, and Internet play via Game Server. In some cases you can't "
         "play Yamb over network, if Yamb is disabled by a firewall, if IP address is unreachable or incorrect.",
     "Jamb podržava LAN i Internet igranje preko izravnog pristupa, i Internet igranje preko Game Servera. U nekim "
     "slučajevima ne možete mrežno igrati Jamb, ako je Jamb onemogućen vatrozidom, ako je IP adresa nedostupna ili "
     "nepravilna."},
    {"", "You connect on Game Server without entering IP address, without log in, you play public (automatic connecting) "
         "or private games. For private games one player has to create a game and others to join. For start playing wait "
         "for the signal Play with hello sound.",
     "Na Game Server se spajate bez unošenja IP adresa, bez logiranja, igrate javne (spajanje automatski) ili privatne "
     "igre. Kod privatnih igara jedan igrač kreira igru, a ostali se pridružuju. Da počnete igrati čekajte signal Play sa "
     "pozdravnim zvukom."},
}};

}  // namespace

// Builds a new string on each call, so the caller owns the result and a change of language only
// needs another call.
std::string YambHelpText(bool croatian) {
  std::string text;
  for (const LanguageRow& piece : kHelpPieces) {
    // The separator goes before each piece except the first, so the nine pieces get eight line
    // breaks and the text does not end in one. The test relies on the first piece having text in
    // both languages.
    if (!text.empty()) text += "\r\n";
    text += croatian ? piece.croatian : piece.english;
  }
  return text;
}

}  // namespace yamb

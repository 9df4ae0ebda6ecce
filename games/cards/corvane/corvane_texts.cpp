/*
 * Holds the card window's wording in both languages and picks from it by language, game number or
 * connection kind. The table is plain data that the window walks when the language changes, while
 * the functions build the texts that depend on more than the language. Nothing here keeps state
 * between calls, so a caller asks again after a switch of language. A few wordings occur both in
 * the table and beside it, and those copies have to be changed together. The strings are UTF-8, so
 * a reader must decode them as such.
 */
#include "games/cards/corvane/corvane_texts.h"

namespace corvane {

using TT = TextTarget;

// Each row is filled by position: target, control, index, English, Croatian. The last two have the
// same type, so swapping them compiles and shows the wrong language. The index separates rows that
// share a control: "pm" with index 1 is "Network mode, 2 players", with index 2 the four-player
// item. Menu items such as op111_0 and op111_1 carry their number in the name instead and keep
// index 0. Control names are matched as text, so renaming a widget means changing its row too. The
// vector is filled during program start, so another file's static initializer must not rely on it.
const std::vector<TextRow> kCorvaneTexts{
    {TT::Word, "TrumpWord", 0, "TRUMP:", "ADUT:"},
    {TT::Word, "NoneWord", 0, "none", "nema"},
    {TT::Word, "DeclWords", 0, "aces", "asa"},
    {TT::Word, "DeclWords", 1, "twos", "dvice"},
    {TT::Word, "DeclWords", 2, "threes", "trice"},
    {TT::Word, "DeclWords", 3, "w/o", "bez"},
    {TT::Word, "OwnSideWord", 0, "You:", "Vi:"},
    {TT::Word, "OtherSideWord", 0, "2nd:", "Ini:"},

    {TT::Caption, "cmdNext", 0, "Pick up", "Pokupi"},
    {TT::Caption, "cmdCont", 0, "Continue", "Nastavi"},
    {TT::Caption, "Label1", 0, "Score:", "Punti:"},
    {TT::Caption, "Label2", 0, "Score:", "Punti:"},
    {TT::Caption, "Label3", 0, "LEARN MODE", "UČENJE"},
    {TT::Caption, "gameover", 0, "Game Over", "Gotovo"},
    {TT::Caption, "lblWait", 0, "Please wait ...", "Molim pričekajte ..."},
    {TT::Caption, "Label14", 0, "Waiting for the server's approval.", "Čeka se serverovo odobrenje."},
    {TT::Tooltip, "imgBall", 0, "When this ball is shown it's your turn.", "Kad se ova loptica prikaže vaš je red igranja."},
    {TT::Tooltip, "stolica4", 0,
     "Red slim square shows who plays next. Yellow square shows who threw the card. Your square is at the bottom.",
     "Crveni tanki kvadratić pokazuje tko slijedeći igra. Žuti kvadrat pokazuje tko je bacio kartu. Vaš kvadrat je na dnu."},
    {TT::Caption, "fraChooseGame", 0, "Choose the game:", "Odaberite igru:"},
    {TT::ListItem, "Karticke", 0, "Briscola", "Briškula"},
    {TT::ListItem, "Karticke", 1, "Tressette", "Trešeta"},
    {TT::ListItem, "Karticke", 2, "Madrasso", "Trijumf"},
    {TT::Caption, "fraPlayingWay", 0, "Choose the player mode:", "Odaberite način igranja:"},
    {TT::ListItem, "pm", 0, "Against the computer", "Protiv računala"},
    {TT::ListItem, "pm", 1, "Network mode, 2 players", "Mrežno igranje, 2 igrača"},
    {TT::ListItem, "pm", 2, "Network mode, 4 players", "Mrežno igranje, 4 igrača"},
    {TT::Caption, "fraTrump", 0, "Choose the trump:", "Odaberite adut:"},
    {TT::Caption, "Option1", 0, "split the deck in 2 parts", "prediži"},
    {TT::Caption, "Option2", 0, "don't split the deck", "ne prediži"},
    {TT::Caption, "Option3", 0, "turn round the uppermost card", "prevrni najgornju kartu"},

    {TT::Menu, "mnuOptions", 0, "Options", "Opcije"},
    {TT::Menu, "op1", 0, "New Game *", "Nova igra *"},
    {TT::Menu, "igra1", 0, "Briscola *", "Briškula *"},
    {TT::Menu, "tog1", 0, "Type of game, for 2 players *", "Vrsta igre, za 2 igrača *"},
    {TT::Menu, "op111_0", 0, "Ordinary Briscola *", "Obična Briškula *"},
    {TT::Menu, "op111_1", 0, "Double Briscola *", "Dupla Briškula *"},
    {TT::Menu, "op23", 0, "On victory break *", "Kod pobjede prekini *"},
    {TT::Menu, "igra2", 0, "Tressette *", "Trešeta *"},
    {TT::Menu, "op222_0", 0, "Tressette - up to 31 *", "Trešeta - do 31 *"},
    {TT::Menu, "op222_1", 0, "Tressette - up to 41, with declarations *", "Trešeta - do 41, sa akužama *"},
    // Without these two rows their items would stay English in a Croatian window.
    {TT::Menu, "op24", 0, "View scores *", "Prikaži bodove *"},
    {TT::Menu, "mnuGraphics", 0, "Graphics modes", "Grafički načini"},
    {TT::Menu, "impic", 0, "Card deck", "Špil karata"},
    {TT::Deck, "kare0", 0, "Default Triestine", "Ugrađene Triestine"},
    {TT::Menu, "eeek", 0, "Language", "Jezik"},
    {TT::Menu, "f2", 0, "Temporary options for 2 players", "Privremene opcije za 2 igrača"},
    {TT::Menu, "o22", 0, "Who splits the deck first *", "Tko prediže prvi *"},
    {TT::Menu, "wgf", 0, "Who splits the deck first *", "Tko prediže prvi *"},
    {TT::Menu, "op22_0", 0, "You *", "Vi *"},
    {TT::Menu, "op22_1", 0, "Opponent *", "Protivnik *"},
    {TT::Menu, "op22_2", 0, "Random *", "Slučajan izbor *"},
    {TT::Menu, "op27", 0, "Learn mode *", "Učenje *"},
    {TT::Menu, "op26", 0, "Computer plays instead of you", "Računalo igra umjesto vas"},
    {TT::Menu, "f4", 0, "Temporary options for 4 players *", "Privremene opcije za 4 igrača *"},
    {TT::Menu, "tp0", 0, "First player *", "Prvi igrač *"},
    {TT::Menu, "tp1", 0, "Second player *", "Drugi igrač *"},
    {TT::Menu, "tp2", 0, "Third player *", "Treći igrač *"},
    {TT::Menu, "tp3", 0, "Fourth player *", "Četvrti igrač *"},
    {TT::Menu, "tp4", 0, "Random *", "Slučajan izbor *"},
    {TT::Menu, "gqa", 0, "Window size", "Veličina prozora"},
    {TT::Menu, "rezol0", 0, "Small window", "Mali prozor"},
    {TT::Menu, "rezol1", 0, "Medium window", "Srednji prozor"},
    {TT::Menu, "rezol2", 0, "Large window", "Veliki prozor"},
    {TT::Menu, "rezol3", 0, "Very large window", "Vrlo veliki prozor"},
    {TT::Menu, "rezol4", 0, "Extra large window", "Ekstra veliki prozor"},
    {TT::Menu, "mimi", 0, "Shuffling the cards animation", "Animacija miješanja karata"},
    {TT::Menu, "clov", 0, "Counter-clockwise view, for 4 players", "Prikaz suprotan kazaljkama na satu, za 4 igrača"},
    {TT::Menu, "mnuDetails", 0, "Details", "Detalji"},
    {TT::Menu, "stool", 0, "Show cards tooltips", "Prikaži nazive karata"},
    {TT::Menu, "frc", 0, "French card suits", "Boje za francuske karte"},
    {TT::Menu, "pdg", 0, "Background picture", "Pozadinska slika"},
    {TT::Menu, "wood0", 0, "Wood 1", "Drvo 1"},
    {TT::Menu, "wood1", 0, "Wood 2", "Drvo 2"},
    {TT::Menu, "wood2", 0, "Blue gradient", "Plavi gradijent"},
    {TT::Menu, "wood3", 0, "Green gradient", "Zeleni gradijent"},
    {TT::Menu, "wood4", 0, "Grey gradient", "Sivi gradijent"},
    {TT::Menu, "wood6", 0, "Custom", "Po izboru"},
    {TT::Menu, "ins", 0, "Enter the path for my custom background picture", "Unesi stazu do moje pozadinske slike po izboru"},
    {TT::Menu, "sdc", 0, "Set the default custom background picture", "Postavi ugrađenu pozadinsku sliku po izboru"},
    {TT::Menu, "brf", 0, "Bright fonts for a custom background picture", "Svijetli fontovi za pozadinsku sliku po izboru "},
    {TT::Menu, "sre", 0, "Stretch the custom background picture", "Razvuci pozadinsku sliku po izboru"},
    {TT::Menu, "tpnp", 0, "Try UPnP port mapping", "Pokušaj UPnP mapiranje portova"},
    {TT::Menu, "ipad", 0, "Show IP address in the chat", "Prikaži IP adrese u chat-u"},
    {TT::Menu, "fep", 0, "Find external IP address", "Pronađi vanjsku IP adresu"},
};

// These repeat the English column of the four DeclWords rows in the same order, so index 0 is
// "aces" and index 3 is "w/o" in both places. Being apart from the table, they stay English
// whatever language the window has applied. A change to the wording or order there has to be made
// here as well.
const char* const kEnglishDeclWords[4] = {"aces", "twos", "threes", "w/o"};

// The number is the same as the index of the Karticke rows, and the titles repeat their wording:
// game 2 is "Madrasso" in English and "Trijumf" in Croatian in both places. Reordering the games
// means changing the rows and both arrays together.
std::string GameTitle(int game, bool croatian) {
  static const char* const kEnglish[] = {"Briscola", "Tressette", "Madrasso"};
  static const char* const kCroatian[] = {"Briškula", "Trešeta", "Trijumf"};
  // The check comes before the arrays are indexed, since -1 or 3 would read outside them. The
  // upper bound is written out and not taken from the array size, so a fourth game needs a new
  // entry in both arrays and a higher limit here.
  if (game < 0 || game > 2) return {};
  return croatian ? kCroatian[game] : kEnglish[game];
}

// An empty string in the result means "leave this item alone", so the caller must test for it
// before writing, or it would blank the caption. A pass over the table writes the
// direct-connection captions to both network items, so on a game server these texts have to be
// applied after that pass.
PlayerModeTexts PlayerModeTextsFor(int serverMode, bool croatian) {
  switch (serverMode) {
    case 1:
      // The braces fill twoPlayers first and fourPlayers second. Here the second stays empty:
      // serverMode 1 in Croatian gives "Game Server, 2 igrača" and no text for the four-player
      // item.
      return {croatian ? "Game Server, 2 igrača" : "Game Server, 2 players", {}};
    case 2:
      // The mirror case: the empty first field leaves the two-player item untouched, and only the
      // four-player item is renamed.
      return {{}, croatian ? "Game Server, 4 igrača" : "Game Server, 4 players"};
    default:
      // Any number other than 1 or 2 lands here, not just 0, so an unknown connection kind reads
      // as a direct one. Both fields are filled, which puts back a caption that a game server mode
      // had replaced. The wording matches the "pm" rows with index 1 and 2 and should be kept
      // equal to them.
      return {croatian ? "Mrežno igranje, 2 igrača" : "Network mode, 2 players",
              croatian ? "Mrežno igranje, 4 igrača" : "Network mode, 4 players"};
  }
}

namespace {

// The paragraphs as the Help window shows them. The fourth names no other application.
constexpr const char* kEnglishHelp[] = {
    "Corvane Pro (Net+) consists of 3 Italian card games: Briscola, Tressette and Madrasso (Triumph). Play ordinary or "
    "double type of Briscola, and Tressette with or without declarations. In this variant of Tressette you declare only "
    "in starting dealing.",
    "Cards are one player vs computer, or network game (2 players, or 4 players in 2 pairs) over TCP/IP protocol. You "
    "have to know the cards rules before playing it. You can select option for playing computer vs computer with open "
    "cards which is useful for the learning process or for estimating the computer player strength. Choose between "
    "English or Croatian language. When the 'Pick up' button is shown, you can also click on any played card as well as "
    "the 'Pick up', in order to speed up the playing. Define your own custom decks. You can use very large and extra "
    "large window only when variable window (submenu 'Common') is chosen.",
    "For example, you can play over network with your friend from other city or even other country. Then if you choose "
    "the learn mode you can teach him or her the card rules.",
    "Corvane supports LAN and Internet play via direct access, and Internet play via Game Server. In some cases you can't "
    "play Corvane over network, if Corvane is disabled by a firewall, if IP address is unreachable or incorrect. Options "
    "marked with * at the end are controlled by the server player in network mode. It is not recommended using other "
    "Internet applications or downloading something while playing Corvane online.",
    "You connect on Game Server without entering IP address, without log in, you play public (automatic connecting) or "
    "private games. For private games one player has to create a game and others to join. For start playing wait for "
    "the signal Play with hello sound. Then negotiate about type of game helping with prepared messages and play.",
};

// A comma ends a paragraph; neighbouring literals without one are joined by the compiler into a
// single string. A comma lost between two paragraphs would therefore merge them, and one added
// inside a paragraph would split it. The line breaks in the source do not reach the text, so each
// piece needs its own space at the join.
constexpr const char* kCroatianHelp[] = {
    "Corvane Pro (Net+) sadrži 3 talijanske igre s kartama: Briškula, Trešeta, Trijumf (Briscola, Tressette, Madrasso). "
    "Igrajte običnu ili duplu Briškulu, i Trešetu sa ili bez akuža. U ovoj varijanti Trešete akužavate samo kod početnog "
    "dijeljenja.",
    "Kartajte se ili protiv računala, ili mrežno (2 igrača, ili 4 igrača u 2 para) preko TCP/IP protokola. Pretpostavka "
    "je kako znate pravila kartanja. Imate opciju igranja računala protiv računala sa otvorenim kartama što je korisno "
    "za proces učenja ili procjenu snage računalnog protivnika. Odaberite između engleskog ili hrvatskog jezika. Isti "
    "učinak kao i 'Pokupi' dobivate klikanjem na bilo koju odigranu kartu što ubrzava igranje. Definirajte svoje vlastite "
    "špilove (custom decks). Možete koristiti vrlo veliki ili ekstra veliki prozor samo kad je varijabilan prozor "
    "odabran (podmeni 'Common').",
    "Na primjer, možete mrežno igrati s prijateljem iz drugog grada ili čak države. Ako pri tom odaberete mod učenja "
    "možete ga učiti pravilima kartanja.",
    "Corvane podržava LAN i Internet igranje preko izravnog pristupa, i Internet igranje preko Game Servera. U nekim "
    "slučajevima ne možete mrežno igrati Corvane, ako je Corvane onemogućen vatrozidom, ako je IP adresa nedostupna ili "
    "nepravilna. Opcijama označenim sa * na kraju kod mrežnog igranja upravlja igrač server. Nije preporučljivo da "
    "koristite druge Internet aplikacije ili nešto downloadirate dok igrate Corvane online.",
    "Na Game Server se spajate bez unošenja IP adresa, bez logiranja, igrate javne (spajanje automatski) ili privatne "
    "igre. Kod privatnih igara jedan igrač kreira igru, a ostali se pridružuju. Da počnete igrati čekajte signal Play sa "
    "pozdravnim zvukom. Zatim pregovarajte o vrsti igre pomažući se gotovim porukama i igrajte.",
};

}  // namespace

// The text is put together afresh on each call and returned by value, so the caller owns its copy
// and may change it freely.
std::string CorvaneHelpText(bool croatian) {
  std::string help;
  // The conditional yields one of the two arrays itself, which works only while both have the same
  // type and therefore the same number of paragraphs. With five against six they would decay to
  // pointers, and the loop would no longer compile, so a paragraph is added to or removed from
  // both languages at once. The paragraph is made a std::string first because two C strings cannot
  // be joined with +. The line end follows the last paragraph too, so the result finishes with CR
  // LF.
  for (const char* paragraph : croatian ? kCroatianHelp : kEnglishHelp) help += std::string(paragraph) + "\r\n";
  return help;
}

}  // namespace corvane

#pragma once
// The texts of Monopoly INT's message line, in English and Croatian. Numbers in a message are
// written with a leading blank; names are the players' names without surrounding blanks.
#include <string>

#include "games/race/monopoly/monopoly_board.h"

namespace monopoly {

enum class Says { RollToStart, PayDebts, ThreeDoubles, PassedStart, Policeman, PropertyTax, LuxuryTax };

// A number as the game writes it: with a leading blank where a sign would stand.
std::string NumberText(Money n);

const char* Said(Says what, int language);
// The captions of the business menu and of the field cards.
enum class Caption {
  BuyProperty, BuyBuilding, SellBuilding, Mortgage, Bankrupt, ExitJail, Unmortgage,
  Cash, Debt, ChooseBusiness, OnTheProperty, Ok,
  UtilityNote, Facility, Rents, DependOnFacilities, For1, For2, For3, For4,
  RentsInCountry, Property, Group, House1, Houses2, Houses3, Houses4, CostInCountry, House, Hotel,
};

const char* Captioned(Caption what, int language);
std::string GameOverMessage(int language, const std::string& winner);
std::string RentMessage(int language, Money rent, const std::string& owner);
std::string FacilityMessage(int language, Money charge, int facilities, const std::string& owner);
std::string UtilityMessage(int language, Money amount, const std::string& owner);
std::string LeaveJailFirstMessage(int language, const std::string& player);

}  // namespace monopoly

#pragma once
// The texts of Monopoly INT's message line, in English and Croatian. Numbers in a message are
// written with a leading blank; names are the players' names without surrounding blanks.
#include <string>

#include "games/race/monopoly/monopoly_board.h"

namespace monopoly {

enum class Says { RollToStart, PayDebts, ThreeDoubles, PassedStart, Policeman, PropertyTax, LuxuryTax };

const char* Said(Says what, int language);
std::string RentMessage(int language, Money rent, const std::string& owner);
std::string FacilityMessage(int language, Money charge, int facilities, const std::string& owner);
std::string UtilityMessage(int language, Money amount, const std::string& owner);
std::string LeaveJailFirstMessage(int language, const std::string& player);

}  // namespace monopoly

#pragma once
// The windows of the games played over the network, Corvane Pro and Druvo Yamb, registered from
// their groups' routines (cards::RegisterCardsWindows, yamb::RegisterYambWindows). They and the
// network code build on Qt Network, whose libraries the program does not load before either title
// opens, so each routine has two implementations, chosen by what is linked:
//   netplay_windows.cpp  the real windows: the tests, tools and benches, which link them
//   netplay_loader.cpp   the program's: windows of the same names and sizes that open the module
//                        quendara_netplay.so beside the program (netplay_module.cpp) on first use

namespace cards {
void RegisterNetPlayWindows();  // Corvane Pro
}

namespace yamb {
void RegisterNetPlayWindows();  // Druvo Yamb
}

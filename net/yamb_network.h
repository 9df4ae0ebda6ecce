#pragma once
// The program's Yamb windows on the network layer: from the call on, each new Yamb window
// gets a port of its own with the sockets of direct play and of the game server. Without it
// (the windows' unit tests, the picture tour) a window plays alone or on a test's network.
namespace net {

void InstallYambNetwork();

}  // namespace net

// Writes Druvo Yamb's configuration file into a data folder with a fresh configuration's
// values, but with "Try UPnP port mapping" off, so that a program started on that folder never
// asks a gateway to map a port. tools/yamb_net_play runs it for its scratch folders:
//   yamb_scratch_config DATA_FOLDER
#include "games/yamb/yamb/yamb_records.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: yamb_scratch_config DATA_FOLDER\n";
    return 2;
  }
  yamb::YambConfig config;
  config.upnp = false;
  const std::string path = std::string(argv[1]) + "/" + yamb::kConfigFile;
  std::ofstream out(path, std::ios::binary);
  out << yamb::FormatConfig(config);
  out.close();
  if (!out) {
    std::cerr << "yamb_scratch_config: could not write " << path << "\n";
    return 1;
  }
  return 0;
}

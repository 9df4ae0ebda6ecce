#pragma once
// The words of direct play's connection panel, English and Croatian, kept as one table.
#include <QString>

namespace net {

enum class DirectText {
  ServerCheck,      // Check1
  ServerFrame,      // Frame4
  PortFrame,        // Frame11
  Automatically,    // Check2
  PortLabel,        // Label16
  NameLabel,        // beside Chater
  SetupNote,        // Label10
  StartButton,      // Command5
  PortCaption,      // Frame8
  ExternalCaption,  // Extl
  InternalCaption,  // Intl
  OtherCaption,     // Otherl
  InstructionsFirst,
  RoleClient,
  RoleServer,
  InstructionsHost,
  InstructionsLast,
  Count
};

QString DirectTextOf(DirectText text, bool croatian);
// Label8's words for a socket state 0 to 9; state 0 reads "Connection closed".
QString SocketStateText(int state, bool croatian);
// Label7 on a host or a client.
QString DirectInstructions(bool host, bool croatian);

}  // namespace net

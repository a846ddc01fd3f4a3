#pragma once

#include <cstdint>
#include <string>

#include "server/Database.h"
#include "server/Limits.h"

namespace server {

// The wall clock in milliseconds, as the tables keep their times.
std::int64_t nowMillis();

// Gives the devices of an older database the times that today's keep, and sets aside, in SetAside, the rows of any
// device whose id breaks today's rules, with all that names it: they are neither served nor lost.
void prepareDevices(Database& database);

// A request signed with one of the device's secrets, or with one tied to a player of the device.
void noteDeviceUse(Tables& tables, const std::string& device);

// Makes room for one more device: the least recently used one that has gone unused through its grace period, and on
// which no device in use depends, goes with all that names it. False when there is none.
bool dropLeastUsedDevice(Tables& tables, const Limits& limits);

}  // namespace server

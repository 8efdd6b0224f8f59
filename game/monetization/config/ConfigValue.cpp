/*
 * Types are parsed anew from the stored text on each call, by the same parsers the remote
 * configuration code provides.
 */
#include "game/monetization/config/ConfigValue.h"

#include "platform/remoteconfig/ValueText.h"

namespace Selkan::GameOps {

bool ConfigValue::BooleanValue() const {
  return platform::remoteconfig::ParseBoolean(_text);
}

int64_t ConfigValue::LongValue() const {
  return platform::remoteconfig::ParseLong(_text);
}

double ConfigValue::DoubleValue() const {
  return platform::remoteconfig::ParseDouble(_text);
}

}  // namespace Selkan::GameOps

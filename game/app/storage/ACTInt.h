// An integer held in memory only in its scrambled form.
#pragma once

#include <string>

#include "game/app/storage/ACT.h"

namespace ACTHelper {

// A counter whose plain value never sits in memory, so a memory scanner cannot find it.
class ACTInt {
 public:
  // Stores a value.
  void Set(int32_t value) { _value = ACT::Encrypt(value); }
  // Adds an amount.
  void Add(int32_t amount) { _value = ACT::Add(_value, ACT::Encrypt(amount)); }
  // Subtracts an amount.
  void Sub(int32_t amount) { _value = ACT::Subtract(_value, ACT::Encrypt(amount)); }
  // The current value.
  int32_t Get() const { return ACT::Decrypt(_value); }

 private:
  // The scrambled text of the current value.
  std::string _value = ACT::Encrypt(0);
};

}  // namespace ACTHelper

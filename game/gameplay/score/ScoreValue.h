// The holder of the score, coin and star counts of a game.
#pragma once

// A plain integer with the operations of the scrambled integer holder (Set, Add, Sub, Get), so the
// score model can switch to the scrambled holder by changing the alias below.
class PlainInt {
 public:
  // Replaces the value.
  void Set(int value) { _value = value; }
  // Adds an amount.
  void Add(int amount) { _value += amount; }
  // Subtracts an amount.
  void Sub(int amount) { _value -= amount; }
  // The current value.
  int Get() const { return _value; }

 private:
  // The value itself.
  int _value = 0;
};

// The holder the score model uses for its counts.
using ScoreInt = PlainInt;

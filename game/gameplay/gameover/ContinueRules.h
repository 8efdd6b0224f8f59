// The continue offer's rules: price and which payment the popup offers.
#pragma once

// Rules of the continue ("OMC") popup.
struct ContinueRules {
  // Coins a continue costs.
  static constexpr int Price = 50;

  // The popup's payment: 0 = coins, 1 = advert (fewer coins than the price).
  static int OfferType(int coins) { return coins < Price ? 1 : 0; }
};

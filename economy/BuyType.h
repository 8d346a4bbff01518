#pragma once
// How many levels one purchase buys: 1, 10, 100 or as many as the gold allows.
enum class BuyType { ONE = 0, TEN = 1, HUNDRED = 2, MAX = 3 };

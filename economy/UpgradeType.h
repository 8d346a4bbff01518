#pragma once
// What a special cash upgrade does: MANAGER hires a row's manager. REVENUE, SPEED and REDUCTION
// as special kinds do nothing (a plain upgrade is a revenue factor), so the data authors none.
enum class UpgradeType { REVENUE = 0, SPEED = 1, MANAGER = 2, REDUCTION = 3 };

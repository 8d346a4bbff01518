#pragma once
// Registers the business rows, the grid with its tables, the bottom panels and the info popup.
namespace eng {
class Registry;
}

// Needs registerEconomyCore first (the rows inherit ForSaleObject's entry).
void registerEconomyRows(eng::Registry& registry);

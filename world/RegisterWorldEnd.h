#pragma once
// Registers the end of the story: the end comic and the end screen with its gift.
namespace eng {
class Registry;
}

void registerWorldEnd(eng::Registry& registry);

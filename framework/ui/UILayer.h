#pragma once
// The three UI layers pages are instantiated on, bottom to top.
enum class UILayer { Mask = 0, Dialog = 1, Tips = 2 };

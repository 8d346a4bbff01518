#pragma once
// Registers the UI components ("Canvas", "CanvasScaler", "Image", "RawImage", "Text", "Button",
// "Toggle", "ToggleGroup", "InputField", "Dropdown", "EventSystem") with the component registry.
namespace eng {

void registerUiComponents();

}  // namespace eng

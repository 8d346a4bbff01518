#pragma once
// Registers the UI components ("Canvas", "CanvasScaler", "Image", "RawImage", "Text", "Button",
// "Toggle", "ToggleGroup", "InputField", "Dropdown", "ScrollRect", "Mask", "RectMask2D", "Shadow",
// "EventSystem") with the component registry.
namespace eng {

void registerUiComponents();

}  // namespace eng

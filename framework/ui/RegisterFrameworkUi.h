#pragma once
// Registers the framework's UI scene components ("UIManager", "HideGo", "CommonTips") with the
// component registry.
void RegisterFrameworkUi();

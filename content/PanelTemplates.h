#pragma once
namespace content {

// Registers the persistent canvas "UI/Canvas" and the templates "UI/" + panel class name.
void RegisterPanelTemplates();

}  // namespace content

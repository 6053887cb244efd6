#include "shared/window_helpers.h"

#include <string>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/ui/control.h"
#include "shared/error_report.h"
#include "shared/routines.h"

void ShellOpen(std::string_view target) {
  std::string text(target);
  // The opener would only fail on it, and the box would then blame a missing program.
  if (!win::isWebAddress(text) && !FileExists(text) && !win::directoryExists(text)) {
    ShowError("", "Could not open", text + "\r\n\r\nThe file was not found.");
    return;
  }
  win::desktop().open(text, [text](bool opened) {
    if (!opened) ShowError("", "Could not open", text + "\r\n\r\nNo program for it was found.");
  });
}

void SetFormFont(ui::Form& window) {
  // The window layer cannot fail to change a window's font, so the set needs no second try.
  window.setFontName("Tahoma");
  for (ui::Control* control : window.controls()) control->setFontName("Tahoma");
}

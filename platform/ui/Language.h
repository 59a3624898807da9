#pragma once
// The language of Qt's own texts: the buttons of message boxes, the file,
// folder and print dialogs, the context menus of text boxes. The program
// speaks Italian, so these speak Italian too.

namespace ui {

// Installs Qt's Italian translations (qtbase_it from Qt's translations folder)
// on the running application and makes Italian the default locale. Call once,
// after the application object exists; again is harmless. False when the
// translation file is not installed (Qt's texts then stay in English).
bool installItalianTranslations();

}  // namespace ui

#pragma once
// The scrolling tab page of the layout kit (Impaginazione.h), apart for the
// windows that lay out with a kit of their own.

class QWidget;

namespace impaginazione {

// The inner widget of a tab's page, inside a scroll area that fills the page
// and asks for the size of its contents, up to what a 1366x768 screen leaves
// for a tab page: the window opens as large as its largest page asks, and a
// page larger than that scrolls.
QWidget* paginaScorrevole(QWidget* pagina);

}  // namespace impaginazione

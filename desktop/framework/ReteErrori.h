#pragma once
// The program's part of the event boundary (platform/ui/EventBoundary.h):
// an error that leaves an event handler is added to the program's error log,
// EsitiValidazione\Errori.log under the program folder (its earlier entries
// kept), before the layer shows it in the error box. A log that cannot be
// written leaves the report to the box. An error of the database server or
// of its link is shown in the program's words instead (segnalaAvviso,
// dati::avvisoDiRete).
// Called once at start-up.

void installaReteErrori();

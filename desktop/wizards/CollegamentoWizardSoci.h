#pragma once
// Joins the share wizards and editors to the INT S and S6 windows: fills
// every entry point of puntiDiIngressoSoci() with its window's opening. Called
// once by the program's start-up; a test calls it to drive the windows with
// the real wizards behind them.

void installaWizardSoci();

#pragma once
// The public classes of the automation library newZelvoDll3, for programs
// that use it from C++: include this header from the program folder's
// sdk/include and link libnewZelvoDll3.so (and the platform libraries beside
// it). The classes reached by identifier as well are listed in Libreria.h.

#include "automation/Libreria.h"
#include "automation/binding/GUI.h"
#include "automation/binding/clsInfoControl.h"
#include "automation/checks/ClasseControllo.h"
#include "automation/model/AnaEntiSolvenda.h"
#include "automation/model/EsitoValidazione.h"
#include "automation/model/Modello.h"
#include "automation/model/OggettiVariant.h"
#include "automation/model/Pratica.h"
#include "automation/model/Vincoli.h"
#include "automation/model/clsDatiAnagrafici.h"
#include "automation/rules/FunzioniControllo.h"
#include "automation/rules/Scripting.h"
#include "automation/services/clsAnagraficaPersone.h"
#include "automation/services/clsCodiceZelvo.h"
#include "automation/services/clsCombo.h"
#include "automation/services/clsControlloInput.h"
#include "automation/services/clsDatabase.h"
#include "automation/services/clsFilesFunctions.h"
#include "automation/services/clsFlexGrid.h"
#include "automation/services/clsMsgBoxExt.h"
#include "automation/services/clsParametriCFGZelvo.h"
#include "automation/services/clsPortaDelegata.h"

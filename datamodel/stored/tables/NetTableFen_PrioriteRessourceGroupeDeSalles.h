// The stored form of the priorities of resources for the rooms of a room
// group.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetPrioriteRessourceGroupeDeSalles: the resource's kind is stored after
// its ident; a kind out of range gives no resource and "Ressource
// inexistante".
const TypeDispositionStockee& DispositionPrioriteRessourceGroupeDeSalles();
// Section "PRIORITERESSOURCEGROUPEDESALLES", from 20.0.0.0 in platform and
// grades-product bases.
const TypeInstanciateurStocke& InstanciateurPrioriteRessourceGroupeDeSalles();

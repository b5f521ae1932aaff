// A class's courses as its pupils live them: the courses of the class, of
// its parts and of the groups made of the class or of one of its parts.
#pragma once

#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/RelationGroupeComposante.h"
#include "datamodel/scheduling/RelationCoursRessource.h"
#include "datamodel/values/GenreRessource.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

// The class, its parts by number, then its groups by number.
TGenreRessourceEtNumeroDynArray RessourcesDeLaClasse(Cardinal AClasse, TXiPartieDeClasse* AParties,
                                                     TXiRelationGroupeComposante* AComposantes);

// Increasing: the courses of those resources whose relation meets the
// weeks and whose status is in the set.
TCardinalDynArray CoursDeLaClasseEtDeSesParties(Cardinal AClasse, const TypeDomaine& ADomaine,
                                                const TypeEnsembleStatut& AStatuts,
                                                TXiRelationCoursRessource* ARelations, TXiPartieDeClasse* AParties,
                                                TXiRelationGroupeComposante* AComposantes);

#include "datamodel/stored/tables/NetTableFen_ModificationRessource.h"

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Eleve.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/ModificationRessource.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Personnel.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Salle.h"

namespace {
using enum TypeGenreStocke;

// The resource is required. The guardians' table is not in the base yet: a
// guardian's row keeps its kind and dates and reports its resource missing.
TypeChampStocke ChampRessourceModification()
{
  TypeChampStocke c = ChampReferenceParGenre(u"IdentRessource", u"NumeroRessource", u"GenreRessourceEx",
                                             {{ProfesseurEx, &TXiProfesseur::InfoClasse},
                                              {GroupeEx, &TXiGroupe::InfoClasse},
                                              {ClasseEx, &TXiClasse::InfoClasse},
                                              {PartieEx, &TXiPartieDeClasse::InfoClasse},
                                              {SalleEx, &TXiSalle::InfoClasse},
                                              {EleveEx, &TXiEleve::InfoClasse},
                                              {PersonnelEx, &TXiPersonnel::InfoClasse}},
                                             u"Ressource inexistante");
  c.Zero = TypeZeroReference::zrRequis;
  return c;
}

std::vector<TypeChampStocke> ChampsModificationRessource(TypeChampStocke AGenre)
{
  return {ChampCopie(u"Ident", gsCardinal), std::move(AGenre), ChampRessourceModification(),
          ChampCopie(u"GenreModification", gsEnumeration),
          ChampOctets(u"DatesModification", static_cast<Integer>(sizeof(TypeDatesParSemaine)))};
}

const TDescriptionRecord* RecordModificationRessource()
{
  return &DecrireRecord(static_cast<const TypeModificationRessource*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionModificationRessource()
{
  static const TypeDispositionStockee d{"TNetModificationRessource",
                                        &TXiModificationRessource::InfoClasse,
                                        RecordModificationRessource(),
                                        ChampsModificationRessource(ChampCopie(u"GenreRessourceEx", gsEnumeration)),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionModificationRessourceORVOAvantFenmor()
{
  // Kinds 0 to 6 keep their ordinal; any other is invalid.
  static const TypeDispositionStockee d{
    "TNetModificationRessourceORVOAvantFenmor",
    &TXiModificationRessource::InfoClasse,
    RecordModificationRessource(),
    ChampsModificationRessource(ChampTableValeurs(
      u"GenreRessource", gsByte, u"GenreRessourceEx",
      {{0, ProfesseurEx}, {1, GroupeEx}, {2, ClasseEx}, {3, PartieEx}, {4, SalleEx}, {5, EleveEx}, {6, ResponsableEx}},
      InvalideEx)),
    false,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurModificationRessource()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurModificationRessource",
    u"MODIFICATIONRESSOURCE",
    &TXiModificationRessource::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{20}, &DispositionModificationRessourceORVOAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionModificationRessource()}},
    nullptr,
    nullptr};
  return i;
}

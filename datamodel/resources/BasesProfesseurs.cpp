#include "datamodel/resources/BasesProfesseurs.h"

#include "foundation/serialisation/InfoType.h"

const TDescriptionRecord& DecrireRecord(const TypeNbInfosRecuperees*)
{
  using N = TypeNbInfosRecuperees;
  static const TDescriptionRecord d{
    "TypeNbInfosRecuperees",
    {Champ(u"NbDevoirs", &N::NbDevoirs), Champ(u"NbNotes", &N::NbNotes), Champ(u"NbAppreciations", &N::NbAppreciations),
     Champ(u"NbOrientationsEleve", &N::NbOrientationsEleve), Champ(u"Date", &N::Date, &InfoTypeTDateTime),
     Champ(u"NomExecuteur", &N::NomExecuteur)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeBasesProfesseurs*)
{
  using B = TypeBasesProfesseurs;
  static const TDescriptionRecord d{"TypeBasesProfesseurs",
                                    {Champ(u"Ident", &B::Ident), Champ(u"NumeroProfesseur", &B::NumeroProfesseur),
                                     Champ(u"NoGeneration", &B::NoGeneration), Champ(u"Vecteur", &B::Vecteur),
                                     ChampTableau<TypeGenreImportExport>(u"InfosRecuperees", &B::InfosRecuperees)}};
  return d;
}

TXiBasesProfesseurs::TXiBasesProfesseurs(TXiProfesseur* AProfesseurs)
{
  DeclarerTableDeMemeType<TXiBasesProfesseurs>(AProfesseurs);
  IndexProfesseurGenerationExport = DeclarerIndex(
    true, {u"NumeroProfesseur", u"NoGeneration", u"InfosRecuperees[ExportBaseProfesseur].Date"});
  IndexProfesseurImport = DeclarerIndex(false, {u"NumeroProfesseur", u"!InfosRecuperees[ImportBaseProfesseur].Date"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
  Reference(u"NumeroProfesseur", AProfesseurs, false);
}

TCardinalDynArray TXiBasesProfesseurs::BasesDuProfesseur(Cardinal AProfesseur)
{
  TypeBasesProfesseurs cle{};
  cle.NumeroProfesseur = AProfesseur;
  return ChercherNumeros(IndexProfesseur, cle, 1);
}

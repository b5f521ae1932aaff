#include "datamodel/resources/Eleve.h"

const TDescriptionRecord& DecrireRecord(const TypeEleve*)
{
  static const TDescriptionRecord d{"TypeEleve",
                                    {Champ(u"Ident", &TypeEleve::Ident), Champ(u"Nom", &TypeEleve::Nom),
                                     Champ(u"Prenom", &TypeEleve::Prenom),
                                     Champ(u"NumeroDossierMedical", &TypeEleve::NumeroDossierMedical)}};
  return d;
}

TXiEleve::TXiEleve(TXiDossierMedical* ADossiersMedicaux)
{
  DeclarerTableDeMemeType<TXiEleve>(ADossiersMedicaux);
  IndexDossierMedical = DeclarerIndex(false, {u"NumeroDossierMedical"});
  Reference(u"NumeroDossierMedical", ADossiersMedicaux, true);
}

TCardinalDynArray TXiEleve::ElevesDeDossierMedical(Cardinal ADossier)
{
  return NumerosParChamp(IndexDossierMedical, &TypeEleve::NumeroDossierMedical, ADossier);
}

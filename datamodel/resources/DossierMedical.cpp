#include "datamodel/resources/DossierMedical.h"

const TDescriptionRecord& DecrireRecord(const TypeDossierMedical*)
{
  using D = TypeDossierMedical;
  static const TDescriptionRecord d{
    "TypeDossierMedical",
    {Champ(u"Ident", &D::Ident), Champ(u"NomMedecin", &D::NomMedecin), Champ(u"TelephoneMedecin", &D::TelephoneMedecin),
     Champ(u"HospitatlisationAutorise", &D::HospitatlisationAutorise), Champ(u"Commentaire", &D::Commentaire),
     Champ(u"CommentaireParent", &D::CommentaireParent)}};
  return d;
}

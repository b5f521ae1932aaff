#include "datamodel/resources/AutorisationProfesseur.h"

#include "foundation/runtime/DictionnaireExtensions.h"

Intf<IConversionDroitProfDeORVO> ConversionDroitProfDeORVO()
{
  return GetExtension<IConversionDroitProfDeORVO>();
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationProfesseur*)
{
  using A = TypeAutorisationProfesseur;
  static const TDescriptionRecord d{
    "TypeAutorisationProfesseur",
    {Champ(u"Ident", &A::Ident), Champ(u"OrigineCreation", &A::OrigineCreation), Champ(u"Libelle", &A::Libelle),
     Champ(u"AutQuorvel", &A::AutQuorvel), Champ(u"AutModeEnseignant", &A::AutModeEnseignant),
     Champ(u"AutInternet", &A::AutInternet), Champ(u"AutOrvo", &A::AutOrvo, nullptr),
     Champ(u"DeconnexionAuto", &A::DeconnexionAuto), Champ(u"DelaiDeconnexion", &A::DelaiDeconnexion),
     Champ(u"OngletsPublies", &A::OngletsPublies,
           InfoTypeEnsembleEnum<TypeGenresOngletInternet, TypeGenreOngletInternet>("TypeGenresOngletInternet"))}};
  return d;
}

namespace {
void AccorderCompetences(TypeAutorisationCompetence& ACompetence)
{
  ACompetence.SaisirCompetences = true;
  ACompetence.SaisirPilier1 = true;
  ACompetence.SaisirNiveauA2 = true;
  ACompetence.SaisirPilier3 = true;
  ACompetence.SaisirPilier4 = true;
  ACompetence.SaisirPilier5 = true;
  ACompetence.SaisirPilier6 = true;
  ACompetence.SaisirPilier7 = true;
  ACompetence.SaisirPilierPerso = true;
  ACompetence.SaisirEvaluations = true;
}

void AccorderCahierDeTexte(TypeAutorisationCahierDeTexte& ACahier)
{
  ACahier.SaisieCahierDeTexte = true;
  ACahier.JoindreDocument = true;
  ACahier.TailleMaxDocJoint = cTailleMaxDocJointParDefaut;
}
} // namespace

void TXiAutorisationProfesseur::DefautContenu(TypeAutorisationProfesseur& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCAPr_Utilisateur;

  TypeAutorisationQuorvel& q = AContenu.AutQuorvel;
  q.SaisieNotes = true;
  q.CreationSousService = true;
  q.AccesAssistantSaisie = true;
  q.AccesCorrecteurOrthographique = true;

  TypeAutorisationModeEnseignant& e = AContenu.AutModeEnseignant;
  e.SaisieNotes = true;
  e.CreationSousService = true;
  e.AccesPhotoEleve = true;
  e.AccesAssistantSaisie = true;
  e.AccesCorrecteurOrthographique = true;
  e.AccesNotesEtDevoirs = true;
  e.ModifierFicheService = true;
  AccorderCahierDeTexte(e.AutCahierDeTexte);
  e.AutProfPrincipal.ModifPhotoEleve = true;
  AccorderCompetences(e.AutCompetence);

  TypeAutorisationModeEnseignant& i = AContenu.AutInternet;
  i.SaisieNotes = true;
  i.AccesAssistantSaisie = true;
  i.AccesNotesEtDevoirs = true;
  i.ModifierFicheService = true;
  AccorderCahierDeTexte(i.AutCahierDeTexte);
  AccorderCompetences(i.AutCompetence);

  if (Intf<IConversionDroitProfDeORVO> conversion = ConversionDroitProfDeORVO())
    AContenu.AutOrvo = conversion->DroitsParDefaut(OCAPr_Utilisateur);
  AContenu.DeconnexionAuto = true;
  AContenu.DelaiDeconnexion = cDelaiDeconnexionParDefaut;
}

Boolean TXiAutorisationProfesseur::ModificationAutorisee(Cardinal ANumero)
{
  const TypeAutorisationProfesseur* a = Contenu(ANumero);
  return a && a->OrigineCreation == OCAPr_Utilisateur && inherited::ModificationAutorisee(ANumero);
}

Boolean TXiAutorisationProfesseur::SuppressionAutorisee(Cardinal ANumero)
{
  const TypeAutorisationProfesseur* a = Contenu(ANumero);
  return a && a->OrigineCreation == OCAPr_Utilisateur && inherited::SuppressionAutorisee(ANumero);
}

#include "invocation/results/NetResultat.h"

#include "foundation/runtime/InformationApplication.h"
#include "foundation/runtime/OptionsLibrairies.h"

// --- Table results ---

String TResultatBaseOperationTable::NomSerialiseur() const
{
  return FTable ? FNomSerialiseur : String(NetResultat_RS_TableInconnue);
}

void TResultatBaseInfosIndex::Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Serialiser(formatter, format);
  formatter->EcrireString(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Deserialiser(formatter, format);
  formatter->LireString(FInfosIndex);
}

String TResultatBaseInfosIndex::MessageAvecInfosIndex(const TChaineRessource& texte)
{
  String message = texte;
  if (!FInfosIndex.empty() && OptionsLibrairies.debug)
    message += Format(NetResultat_RS_InfosIndex_S_S, {FInfosIndex, NomSerialiseur()});
  return message;
}

String TResultatBaseArticleInexistant::GetMessage()
{
  return NetResultat_RS_ArticleInexistant;
}

Boolean TResultatBaseArticleInexistant::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IBaseArticleInexistant>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

String TResultatBaseCreationImpossible::GetMessage()
{
  return MessageAvecInfosIndex(NetResultat_RS_CreationImpossible);
}

Boolean TResultatBaseCreationImpossible::EstUneAnnulation()
{
  return !InfosIndex().empty();
}

String TResultatBaseModificationImpossible::GetMessage()
{
  return MessageAvecInfosIndex(NetResultat_RS_ModificationImpossible);
}

Boolean TResultatBaseModificationImpossible::EstUneAnnulation()
{
  return !InfosIndex().empty();
}

String TResultatBaseSuppressionImpossible::GetMessage()
{
  return NetResultat_RS_SuppressionImpossible;
}

String TResultatBaseArticleParDefaut::GetMessage()
{
  return NetResultat_RS_TraitementSurArticleParDefaut;
}

// --- Cancellations ---

String TResultatBaseAnnulationTraitementAvecErreur::GetMessage()
{
  return NetResultat_RS_AnnulationTraitementAvecErreur;
}

Boolean TResultatBaseAnnulationTraitementAvecErreur::EstUneAnnulation()
{
  return true;
}

String TResultatBaseAnnulationTraitementSansErreur::GetMessage()
{
  return NetResultat_RS_AnnulationTraitementSansErreur;
}

Boolean TResultatBaseAnnulationTraitementSansErreur::EstUneAnnulation()
{
  return true;
}

String TResultatBaseDroitsInsuffisants::GetMessage()
{
  return NetResultat_RS_DroitsInsuffisants;
}

Boolean TResultatBaseDroitsInsuffisants::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IResultatDroitsInsuffisant>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- Fixed texts ---

String TResultatBaseSuppressionElementImpossible::GetMessage()
{
  return NetResultat_RS_SuppressionElementImpossible;
}

String TResultatBaseModificationElementImpossible::GetMessage()
{
  return NetResultat_RS_ModificationImpossible;
}

String TResultatBaseModificationElementParDefautImpossible::GetMessage()
{
  return NetResultat_RS_ModificationElementParDefautImpossible;
}

String TResultatLettreOriginaleInexistante::GetMessage()
{
  return NetResultat_RS_LettreOriginaleInexistante;
}

String TResultatRepertoireLettresOriginalesInexistant::GetMessage()
{
  return NetResultat_RS_RepertoireLettresOriginalesInexistant;
}

String TResultatBaseLoginDejaUtilise::GetMessage()
{
  return NetResultat_RS_LoginDejaUtilise;
}

String TResultatCourrierModeleOriginalInexistant::GetMessage()
{
  return NetResultat_RS_CourrierModeleOriginalInexistant;
}

String TResultatErreurFichierCourrier::GetMessage()
{
  return NetResultat_RS_ErreurFichierCourrier;
}

String TResultatErreurLogiqueMetier::GetMessage()
{
  return NetResultat_RS_ErreurLogiqueMetier;
}

String TResultatErreurFichierPhoto::GetMessage()
{
  return NetResultat_RS_ErreurFichierPhoto;
}

String TResultatBaseContexteIncorrect::GetMessage()
{
  return NetResultat_RS_ContexteIncorrect;
}

Boolean TResultatBaseContexteIncorrect::EstUneErreur()
{
  return true;
}

// --- Partial-array results ---

String TResultatBaseSuppressionTableauPartielle::GetMessage()
{
  return NetResultat_RS_SuppressionTableauPartielle;
}

String TResultatBaseModificationTableauPartielle::GetMessage()
{
  return NetResultat_RS_ModificationTableauPartielle;
}

String TResultatBaseCreationTableauPartielle::GetMessage()
{
  return NetResultat_RS_CreationTableauPartielle;
}

namespace {
template <class T>
Intf<IResultatOperationTableau> CreerTableauPartiel(const Intf<IResultat>& resultat)
{
  Intf<IResultatOperationTableau> tableau(Creer<T>());
  tableau->AjouterResultat(resultat);
  return tableau;
}
} // namespace

Intf<IResultatOperationTableau> CreerResultatSuppressionTableauPartielle(const Intf<IResultat>& resultat)
{
  return CreerTableauPartiel<TResultatBaseSuppressionTableauPartielle>(resultat);
}

Intf<IResultatOperationTableau> CreerResultatModificationTableauPartielle(const Intf<IResultat>& resultat)
{
  return CreerTableauPartiel<TResultatBaseModificationTableauPartielle>(resultat);
}

Intf<IResultatOperationTableau> CreerResultatCreationTableauPartielle(const Intf<IResultat>& resultat)
{
  return CreerTableauPartiel<TResultatBaseCreationTableauPartielle>(resultat);
}

// --- Exceptions ---

Boolean EExceptionArretServeurNecessaire::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IArretServeurNecessaire>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void EExceptionAbandonLecture::AffecterMessageEtTitre(String message, String titre)
{
  SetMessage(std::move(message));
  FTitre = std::move(titre);
}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause()
{
  if (FCause == TypeCauseAbandonLecture::ResterSilencieux ||
      (FCause == TypeCauseAbandonLecture::CausePreRenseignee && !Message().empty()))
    return;
  FTitre = NetResultat_RS_LectureBaseImpossible;
  SetMessage(NetResultat_RS_LectureFichierImpossible);
}

void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause()
{
  Intf<IInformationApplication> information = GetInformationApplication();
  const String produit = information ? information->GetNomProduit() : FVersionLue.NomApplication;
  const String version = information ? information->TexteVersion(FVersionLue) : FVersionLue.EnChaine(u".");
  FTitre = Format(FEnConsult ? NetResultat_RS_MettezAJourConsultation_S : NetResultat_RS_MettezAJour_S, {produit});
  String message = NetResultat_RS_InstallerDerniereVersion;
  message += u' ';
  message += version;
  if (!FCommandeMAJ)
    message += Format(NetResultat_RS_AdresseSiteWeb_S, {FURLSiteWeb});
  else
    message += Format(NetResultat_RS_CheminMenu_S_S,
                      {String(NetResultat_RS_MenuAssistance), Format(NetResultat_RS_MenuMettreAJour_S, {produit})});
  SetMessage(std::move(message));
}

// --- Initialisation ---

void InitialiserNetResultat()
{
  EExceptionArretServeurNecessaire::DeclarerMetaInfoClasse();
  // The other exceptions of the base-file layer cross between server and
  // client too: a reader must know them before one has been written here.
  EExceptionNet::DeclarerMetaInfoClasse();
  EExceptionAbandonUtilisateur::DeclarerMetaInfoClasse();
  EExceptionDeserializationNetDonnee::DeclarerMetaInfoClasse();
  EExceptionLectureStream::DeclarerMetaInfoClasse();
  EExceptionLectureFichier::DeclarerMetaInfoClasse();
  EExceptionFormatFichierInconnu::DeclarerMetaInfoClasse();
  EExceptionFichierManquant::DeclarerMetaInfoClasse();
  EExceptionLectureCommandesSurConversion::DeclarerMetaInfoClasse();
  EExceptionSerializationNetDonnee::DeclarerMetaInfoClasse();
  EExceptionEcritureFichier::DeclarerMetaInfoClasse();
  EExceptionEcritureFichierPhysique::DeclarerMetaInfoClasse();
  EExceptionEcritureCommande::DeclarerMetaInfoClasse();
  EExceptionSerialisationArticle::DeclarerMetaInfoClasse();
  EExceptionDeserialisationArticle::DeclarerMetaInfoClasse();
  EExceptionVerrouillageFichier::DeclarerMetaInfoClasse();
  EExceptionControlePostLecture::DeclarerMetaInfoClasse();
  EExceptionControlePreEcriture::DeclarerMetaInfoClasse();
  EExceptionAbandonPourRecuperationBackup::DeclarerMetaInfoClasse();
  EExceptionAbandonLecture::DeclarerMetaInfoClasse();
  EExceptionAbandonLectureVersionUlterieure::DeclarerMetaInfoClasse();

  TResultatBaseArticleInexistant::DeclarerMetaInfoClasse();
  TResultatBaseSuppressionImpossible::DeclarerMetaInfoClasse();
  TResultatBaseCreationImpossible::DeclarerMetaInfoClasse();
  TResultatBaseModificationImpossible::DeclarerMetaInfoClasse();
  TResultatBaseArticleParDefaut::DeclarerMetaInfoClasse();
  TResultatBaseSuppressionTableauPartielle::DeclarerMetaInfoClasse();
  TResultatBaseModificationTableauPartielle::DeclarerMetaInfoClasse();
  TResultatBaseCreationTableauPartielle::DeclarerMetaInfoClasse();
  TResultatBaseDroitsInsuffisants::DeclarerMetaInfoClasse();
  TResultatBaseSuppressionElementImpossible::DeclarerMetaInfoClasse();
  TResultatBaseModificationElementImpossible::DeclarerMetaInfoClasse();
  TResultatBaseModificationElementParDefautImpossible::DeclarerMetaInfoClasse();
  TResultatBaseAnnulationTraitementAvecErreur::DeclarerMetaInfoClasse();
  TResultatBaseAnnulationTraitementSansErreur::DeclarerMetaInfoClasse();
  TResultatBaseLoginDejaUtilise::DeclarerMetaInfoClasse();
  TResultatErreurFichierPhoto::DeclarerMetaInfoClasse();
  TResultatBaseContexteIncorrect::DeclarerMetaInfoClasse();
  TResultatCourrierModeleOriginalInexistant::DeclarerMetaInfoClasse();
  TResultatErreurFichierCourrier::DeclarerMetaInfoClasse();
  TResultatErreurLogiqueMetier::DeclarerMetaInfoClasse();
  TResultatLettreOriginaleInexistante::DeclarerMetaInfoClasse();
  TResultatRepertoireLettresOriginalesInexistant::DeclarerMetaInfoClasse();
  TResultatBase::DeclarerMetaInfoClasse();
  TResultatBaseOperationTable::DeclarerMetaInfoClasse();
  TResultatBaseInfosIndex::DeclarerMetaInfoClasse();
}

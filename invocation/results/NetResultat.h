// The results of the base layer (refused creations, modifications and
// deletions, insufficient rights ...) and the exceptions of the base-file
// layer.
#pragma once

#include "foundation/runtime/Version.h"
#include "invocation/results/Resultat.h"
#include "invocation/results/ResultatOperationTableau.h"

XI_DECLARER_RS(NetResultat_RS_ArticleInexistant, u"Article Inexistant");
XI_DECLARER_RS(NetResultat_RS_CreationImpossible, u"Cet article existe déjà");
XI_DECLARER_RS(NetResultat_RS_ModificationImpossible, u"Modification impossible");
XI_DECLARER_RS(NetResultat_RS_SuppressionImpossible, u"Suppression impossible");
XI_DECLARER_RS(NetResultat_RS_TraitementSurArticleParDefaut,
               u"Le traitement n'est pas autorisé sur un article par défaut");
XI_DECLARER_RS(NetResultat_RS_AnnulationTraitementAvecErreur, u"Erreur sur traitement comptabilisée dans les Echecs");
XI_DECLARER_RS(NetResultat_RS_AnnulationTraitementSansErreur, u"Erreur sur traitement comptabilisée dans les Succes");
XI_DECLARER_RS(NetResultat_RS_DroitsInsuffisants, u"Droits insuffisants");
XI_DECLARER_RS(NetResultat_RS_SuppressionElementImpossible, u"Erreur(s) lors de la suppression d'un article");
XI_DECLARER_RS(NetResultat_RS_ModificationElementParDefautImpossible, u"C'est un article par défaut !!");
XI_DECLARER_RS(NetResultat_RS_LettreOriginaleInexistante,
               u"Le modèle original de la lettre type est introuvable sur le disque.");
XI_DECLARER_RS(NetResultat_RS_RepertoireLettresOriginalesInexistant,
               u"Le répertoire contenant les lettres types originales n'existe pas.");
XI_DECLARER_RS(NetResultat_RS_LoginDejaUtilise, u"Cet identifiant est déjà utilisé !");
XI_DECLARER_RS(NetResultat_RS_ErreurFichierPhoto, u"Erreur lors de la manipulation d'un fichier photo");
XI_DECLARER_RS(NetResultat_RS_ContexteIncorrect, u"Contexte d'appel incorrect");
XI_DECLARER_RS(NetResultat_RS_CourrierModeleOriginalInexistant,
               u"Le modèle original de la lettre type n'existe pas sur le disque.");
XI_DECLARER_RS(NetResultat_RS_ErreurFichierCourrier, u"Erreur lors de la manipulation d'un fichier courrier");
XI_DECLARER_RS(NetResultat_RS_ErreurLogiqueMetier, u"Erreur logique metier");
XI_DECLARER_RS(NetResultat_RS_InfosIndex_S_S, u": %s (%s)");
XI_DECLARER_RS(NetResultat_RS_TableInconnue, u"???");
XI_DECLARER_RS(NetResultat_RS_LectureBaseImpossible, u"Lecture de la base impossible");
XI_DECLARER_RS(NetResultat_RS_LectureFichierImpossible, u"Lecture de ce fichier de données impossible !");
XI_DECLARER_RS(NetResultat_RS_SuppressionTableauPartielle, u"Erreur(s) lors de la suppression d'un tableau d'articles");
XI_DECLARER_RS(NetResultat_RS_ModificationTableauPartielle,
               u"Erreur(s) lors de la modification d'un tableau d'articles");
XI_DECLARER_RS(NetResultat_RS_CreationTableauPartielle, u"Erreur(s) lors de la création d'un tableau d'articles");
XI_DECLARER_RS(NetResultat_RS_MettezAJourConsultation_S, u"Mettez à jour votre version de consultation de %s !");
XI_DECLARER_RS(NetResultat_RS_MettezAJour_S, u"Mettez à jour %s !");
XI_DECLARER_RS(NetResultat_RS_InstallerDerniereVersion,
               u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de");
XI_DECLARER_RS(NetResultat_RS_AdresseSiteWeb_S, u" (%s)");
XI_DECLARER_RS(NetResultat_RS_CheminMenu_S_S, u" (%s > %s)");
XI_DECLARER_RS(NetResultat_RS_MenuAssistance, u"Assistance");
XI_DECLARER_RS(NetResultat_RS_MenuMettreAJour_S, u"Mettre à jour %s");

// --- Results of the base layer ---

// The base of the base layer's errors.
class TResultatBase : public TErreur_
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBase, TErreur_)

  TResultatBase() = default;
};

// A result about one table. The table is not serialised: a result read back
// has none.
class TResultatBaseOperationTable : public TResultatBase
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)

  TResultatBaseOperationTable() = default;
  // table is not owned; nomSerialiseur is the name of its serialiser.
  TResultatBaseOperationTable(TObject* table, String nomSerialiseur)
    : FTable(table), FNomSerialiseur(std::move(nomSerialiseur))
  {
  }

  TObject* GetTable() const { return FTable; }
  // "???" without a table.
  String NomSerialiseur() const;

private:
  TObject* FTable = nullptr;
  String FNomSerialiseur;
};

// Also tells which index refused the operation.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseInfosIndex, TResultatBaseOperationTable)

  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseInfosIndex() = default;

  const String& InfosIndex() const { return FInfosIndex; }
  void SetInfosIndex(String infosIndex) { FInfosIndex = std::move(infosIndex); }

  // As TResultat, then the index text.
  void Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;

protected:
  // The fixed text, with the index text and the serialiser's name when the
  // debug switch is on and an index refused.
  String MessageAvecInfosIndex(const TChaineRessource& texte);

private:
  String FInfosIndex;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable, public virtual IBaseArticleInexistant
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)

  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseArticleInexistant() = default;

  String GetMessage() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

// A cancellation when an index refused the creation.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)

  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  TResultatBaseCreationImpossible() = default;

  String GetMessage() override;
  Boolean EstUneAnnulation() override;
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)

  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  TResultatBaseModificationImpossible() = default;

  String GetMessage() override;
  Boolean EstUneAnnulation() override;
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)

  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseSuppressionImpossible() = default;

  String GetMessage() override;
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)

  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseArticleParDefaut() = default;

  String GetMessage() override;
};

// Counted among the failures, and a cancellation.
class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)

  TResultatBaseAnnulationTraitementAvecErreur() = default;

  String GetMessage() override;
  Boolean EstUneAnnulation() override;
};

// Counted among the successes: a cancellation that is no error.
class TResultatBaseAnnulationTraitementSansErreur : public TResultat
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseAnnulationTraitementSansErreur, TResultat)

  TResultatBaseAnnulationTraitementSansErreur() = default;

  String GetMessage() override;
  Boolean EstUneAnnulation() override;
};

class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur,
                                        public virtual IResultatDroitsInsuffisant
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)

  TResultatBaseDroitsInsuffisants() = default;

  String GetMessage() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

// The errors of the base layer that only give a fixed text.
#define XI_DECLARER_RESULTAT_BASE_TEXTE(NomClasse)                                                                     \
  class NomClasse : public TResultatBase                                                                               \
  {                                                                                                                    \
    XI_DECLARER_CLASSE_SERIALISABLE(NomClasse, TResultatBase)                                                          \
    NomClasse() = default;                                                                                             \
    String GetMessage() override;                                                                                      \
  }

XI_DECLARER_RESULTAT_BASE_TEXTE(TResultatBaseSuppressionElementImpossible);
XI_DECLARER_RESULTAT_BASE_TEXTE(TResultatBaseModificationElementImpossible);
XI_DECLARER_RESULTAT_BASE_TEXTE(TResultatBaseModificationElementParDefautImpossible);
XI_DECLARER_RESULTAT_BASE_TEXTE(TResultatLettreOriginaleInexistante);
XI_DECLARER_RESULTAT_BASE_TEXTE(TResultatRepertoireLettresOriginalesInexistant);
XI_DECLARER_RESULTAT_BASE_TEXTE(TResultatBaseLoginDejaUtilise);
XI_DECLARER_RESULTAT_BASE_TEXTE(TResultatCourrierModeleOriginalInexistant);
XI_DECLARER_RESULTAT_BASE_TEXTE(TResultatErreurFichierCourrier);
XI_DECLARER_RESULTAT_BASE_TEXTE(TResultatErreurLogiqueMetier);

// A report, not an error.
class TResultatErreurFichierPhoto : public TResultat
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatErreurFichierPhoto, TResultat)

  TResultatErreurFichierPhoto() = default;

  String GetMessage() override;
};

// An error that is not an IErreur.
class TResultatBaseContexteIncorrect : public TResultat
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatBaseContexteIncorrect, TResultat)

  TResultatBaseContexteIncorrect() = default;

  String GetMessage() override;
  Boolean EstUneErreur() override;
};

// The results of an operation on an array of articles some of whose
// elements failed; errors and cancellations as TResultatOperationTableau.
#define XI_DECLARER_RESULTAT_TABLEAU_PARTIEL(NomClasse)                                                                \
  class NomClasse : public TResultatOperationTableau                                                                   \
  {                                                                                                                    \
    XI_DECLARER_CLASSE_SERIALISABLE(NomClasse, TResultatOperationTableau)                                              \
    NomClasse() = default;                                                                                             \
    String GetMessage() override;                                                                                      \
  }

XI_DECLARER_RESULTAT_TABLEAU_PARTIEL(TResultatBaseSuppressionTableauPartielle);
XI_DECLARER_RESULTAT_TABLEAU_PARTIEL(TResultatBaseModificationTableauPartielle);
XI_DECLARER_RESULTAT_TABLEAU_PARTIEL(TResultatBaseCreationTableauPartielle);

// A new partial-array result of the kind named, with resultat as its child
// (none for nil).
Intf<IResultatOperationTableau> CreerResultatSuppressionTableauPartielle(const Intf<IResultat>& resultat);
Intf<IResultatOperationTableau> CreerResultatModificationTableauPartielle(const Intf<IResultat>& resultat);
Intf<IResultatOperationTableau> CreerResultatCreationTableauPartielle(const Intf<IResultat>& resultat);

// --- Exceptions of the base-file layer ---

XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionAbandonUtilisateur, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionDeserializationNetDonnee, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionLectureFichier, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionFichierManquant, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionSerializationNetDonnee, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureCommande, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionSerialisationArticle, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionDeserialisationArticle, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionVerrouillageFichier, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionControlePostLecture, EExceptionNet);
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionControlePreEcriture, EExceptionNet);

class EExceptionAbandonPourRecuperationBackup : public EExceptionNet
{
  XI_DECLARER_CLASSE_EXCEPTION_SERIALISABLE(EExceptionAbandonPourRecuperationBackup, EExceptionNet)

  EExceptionAbandonPourRecuperationBackup() = default;
  EExceptionAbandonPourRecuperationBackup(String nomFichierBackup, const Intf<IResultat>& erreur)
    : EExceptionNet(erreur), FNomFichierBackup(std::move(nomFichierBackup))
  {
  }

  const String& NomFichierBackup() const { return FNomFichierBackup; }

private:
  String FNomFichierBackup;
};

// The server must stop.
class EExceptionArretServeurNecessaire : public EExceptionNet, public virtual IArretServeurNecessaire
{
  XI_DECLARER_CLASSE_EXCEPTION_SERIALISABLE(EExceptionArretServeurNecessaire, EExceptionNet)

  using EExceptionNet::EExceptionNet;
  EExceptionArretServeurNecessaire() = default;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

enum class TypeCauseAbandonLecture : Byte
{
  PasDErreur,
  VersionUlterieure,
  ResterSilencieux,
  CausePreRenseignee,
  ErreurInconnue
};

// Reading a base stopped; carries a title and a message for the user.
class EExceptionAbandonLecture : public EExceptionNet
{
  XI_DECLARER_CLASSE_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EExceptionNet)

  EExceptionAbandonLecture() = default;
  EExceptionAbandonLecture(TypeCauseAbandonLecture cause, const Intf<IResultat>& erreur)
    : EExceptionNet(erreur), FCause(cause)
  {
  }

  TypeCauseAbandonLecture Cause() const { return FCause; }
  const String& Titre() const { return FTitre; }

  void AffecterMessageEtTitre(String message, String titre);
  virtual void DeterminerMessageEtTitreSelonCause();

protected:
  TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
  String FTitre;
};

// The base was written by a later version of the program than this one.
// Its title and message, set by DeterminerMessageEtTitreSelonCause, name
// the product (from the application information, IInformationApplication)
// and the version read, and tell where to get the update: the maker's web
// address, or the menu path of the update command when the user has it.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture
{
  XI_DECLARER_CLASSE_EXCEPTION_SERIALISABLE(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)

  EExceptionAbandonLectureVersionUlterieure() : EExceptionAbandonLecture(TypeCauseAbandonLecture::VersionUlterieure, {})
  {
  }
  // commandeMAJ: the update command is available to the user; enConsult:
  // the title speaks of the consultation version.
  EExceptionAbandonLectureVersionUlterieure(TypeVersion versionLue, const Intf<IResultat>& erreur, Boolean commandeMAJ,
                                            Boolean enConsult, String urlSiteWeb)
    : EExceptionAbandonLecture(TypeCauseAbandonLecture::VersionUlterieure, erreur), FVersionLue(std::move(versionLue)),
      FURLSiteWeb(std::move(urlSiteWeb)), FCommandeMAJ(commandeMAJ), FEnConsult(enConsult)
  {
  }

  const TypeVersion& VersionLue() const { return FVersionLue; }
  const String& URLSiteWeb() const { return FURLSiteWeb; }
  Boolean CommandeMAJ() const { return FCommandeMAJ; }
  Boolean EnConsult() const { return FEnConsult; }

  // Without registered application information, the product is the name
  // carried by the version read and the version is its numbers joined by
  // points.
  void DeterminerMessageEtTitreSelonCause() override;

private:
  TypeVersion FVersionLue;
  String FURLSiteWeb;
  Boolean FCommandeMAJ = false;
  Boolean FEnConsult = false;
};

// Declares the unit's serialisable classes.
void InitialiserNetResultat();
inline constexpr TypeModule ModuleNetResultat{"NetResultat", &InitialiserNetResultat, nullptr};

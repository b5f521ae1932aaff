#include "invocation/basefile/NetXi.h"

#include "foundation/runtime/Format.h"
#include "invocation/basefile/ErreursArticlesInitiaux.h"
#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/services/SerialisateursStructures.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {
Intf<IErreur> NouvelleErreur(const String& AMessage)
{
  return Intf<IErreur>(Creer<TErreur>(AMessage));
}

// Gathers ASousErreur (none: nothing) under a new error AMessage in AErreur.
void Rassembler(const Intf<IErreur>& ASousErreur, Intf<IErreur>& AErreur, const String& AMessage)
{
  AjouterErreurAuResultat(Intf<IResultat>(ASousErreur), AErreur, AMessage);
}

// A table's temporary record, given back on every path.
class TTravail
{
public:
  explicit TTravail(TXi* ATable) : FTable(ATable), FContenu(ATable ? ATable->AllouerTampon(true) : nullptr) {}
  ~TTravail()
  {
    if (FTable)
      FTable->LibererTampon(FContenu, true);
  }
  TTravail(const TTravail&) = delete;
  TTravail& operator=(const TTravail&) = delete;
  void* Contenu() const { return FContenu; }

private:
  TXi* FTable;
  void* FContenu;
};

// Forwards the table's changes to its serialiser while it lives.
class TRelaisPersistanceNetXi : public TObjetInterfacable, public virtual IPersistanceXi
{
  XI_DECLARER_CLASSE(TRelaisPersistanceNetXi, TObjetInterfacable)

public:
  explicit TRelaisPersistanceNetXi(TNetXi* ANetXi) : TObjetInterfacable(true), FNetXi(ANetXi) {}

  void Detacher() { FNetXi = nullptr; }

  Cardinal CreerArticle(const void* AContenu) override { return NetXi().CreerArticle(AContenu); }
  void ModifierArticle(Cardinal ANumero, const void* AContenu) override { NetXi().ModifierArticle(ANumero, AContenu); }
  void SupprimerArticle(Cardinal ANumero) override { NetXi().SupprimerArticle(ANumero); }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IPersistanceXi>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  TNetXi& NetXi() const
  {
    if (!FNetXi)
      throw EInvalidOperation(RS_ObjetBaseNonAssigne);
    return *FNetXi;
  }

  TNetXi* FNetXi;
};

Intf<IBinaryFormatter> Binaire(const Intf<IFormatter>& AFormatter)
{
  Intf<IBinaryFormatter> b = AFormatter.Query<IBinaryFormatter>();
  if (!b)
    throw EInvalidOperation(RS_FormatterSansFlux);
  return b;
}

void EcrireLE(Byte* ADestination, Cardinal AValeur)
{
  for (int i = 0; i < 4; ++i)
    ADestination[i] = static_cast<Byte>(AValeur >> (8 * i));
}

Cardinal LireLE(const Byte* ASource)
{
  Cardinal v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<Cardinal>(ASource[i]) << (8 * i);
  return v;
}

// Runs AAction when the scope ends, on every path.
template <class F>
class TALaSortieNetXi
{
public:
  explicit TALaSortieNetXi(F AAction) : FAction(std::move(AAction)) {}
  ~TALaSortieNetXi() { FAction(); }
  TALaSortieNetXi(const TALaSortieNetXi&) = delete;
  TALaSortieNetXi& operator=(const TALaSortieNetXi&) = delete;

private:
  F FAction;
};
} // namespace

// --- Reading aborted, post-read actions ---

Boolean TErreurAbandonLectureArticle::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IAbandonLectureArticle>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TActionPostLectureArticle::DoExecuter(Cardinal ANumeroArticle, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!FActif)
    return;
  try
  {
    Executer(ANumeroArticle, AErreur);
  }
  catch (const Exception& e)
  {
    AErreur = NouvelleErreur(String(RS_ExceptionActionPostLecture) + e.Message());
  }
}

// --- The serialiser ---

TNetXi::TNetXi(const Intf<IInfosNetBase>& ABase, std::vector<Byte> ANumerosVersion, String ANom,
               TXiClientServeur_* ATable, TBaseXi* ABaseXi)
  : TCustomNetTable(ABase, std::move(ANom), std::move(ANumerosVersion)), FTable(ATable), FBaseXi(ABaseXi)
{
}

TNetXi::~TNetXi() = default;

Boolean TNetXi::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IPersistanceXi>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

Boolean TNetXi::AvecPersistance()
{
  return !EtatNetBasePresent(OptionsBase(), TypeEtatNetBase::enbCopieDeTravail);
}

void TNetXi::AfterConstruction()
{
  inherited::AfterConstruction();
  if (FTable && AvecPersistance())
  {
    FPersistance = Intf<IPersistanceXi>(Creer<TRelaisPersistanceNetXi>(this));
    FTable->SetGestionnaireModifications(FPersistance);
  }
}

void TNetXi::BeforeDestruction()
{
  // The table must not keep a persistence that is going away.
  if (FPersistance)
  {
    if (FTable && FTable->GetGestionnaireModifications() == FPersistance)
      FTable->SetGestionnaireModifications(nullptr);
    static_cast<TRelaisPersistanceNetXi*>(dynamic_cast<TObject*>(FPersistance.Get()))->Detacher();
    FPersistance = nullptr;
  }
  FActionsPostLecture.clear();
  inherited::BeforeDestruction();
}

void TNetXi::AvantModification(Integer, Cardinal, const void*)
{
}

void TNetXi::ApresModification(Integer, Cardinal)
{
}

String TNetXi::MessageArticleInexistant()
{
  return Format(RS_MessageArticleInexistantNetXi_S_S, {NomDonnee(), ClassName()});
}

void TNetXi::NomClasseDonnee(String& ANom)
{
  ANom = FTable ? FTable->ClassName() : String();
}

Integer TNetXi::NombreArticles()
{
  return FTable ? FTable->NbArticles() : 0;
}

void TNetXi::DebutEnvoiPartiel()
{
  FIdentsAEnvoyer = TypeEnsembleCardinal();
}

void TNetXi::FinEnvoiPartiel()
{
  FIdentsAEnvoyer = TypeEnsembleCardinal();
}

void TNetXi::AjouterActionPostLecture(TActionPostLectureArticle* AAction)
{
  if (AAction)
    FActionsPostLecture.emplace_back(AAction);
}

void TNetXi::ErreurConversionLecture(Intf<IErreur>& AErreur, StringView ADetail)
{
  AjouterErreurAuResultatFmt(Intf<IResultat>(NouvelleErreur(String(ADetail))), AErreur,
                             RS_ErreurConversionDeserialisation_S_S, {NomDonnee(), ClassName()});
}

void TNetXi::ErreurConversionEcriture(Intf<IErreur>& AErreur, StringView ADetail)
{
  AjouterErreurAuResultatFmt(Intf<IResultat>(NouvelleErreur(String(ADetail))), AErreur,
                             RS_ErreurConversionSerialisation_S, {NomDonnee()});
}

// --- Stored records ---

void TNetXi::LireEnregistrementPersonnalise(const Intf<IFormatter>&, void*)
{
}

void TNetXi::EcrireEnregistrementPersonnalise(const Intf<IFormatter>&, void*)
{
}

void TNetXi::LireEnregistrement(const Intf<IFormatter>& AFormatter, TConteneurParametre* ABuffer)
{
  try
  {
    if (Options().FluxEnregistrementPersonnalise)
    {
      Serialisateur()->ReinitialiserMemoire(ABuffer->FAdresseValeur, true);
      LireEnregistrementPersonnalise(AFormatter, ABuffer->FAdresseValeur);
    }
    else
      Serialisateur()->FormateurVersConteneur(ABuffer, *AFormatter, false);
  }
  catch (const EExceptionLectureFichier&)
  {
    throw;
  }
  catch (const Exception& e)
  {
    throw EExceptionLectureFichier(Intf<IResultat>(NouvelleErreur(e.Message())));
  }
}

void TNetXi::EcrireEnregistrement(const Intf<IFormatter>& AFormatter, TConteneurParametre* ABuffer)
{
  try
  {
    if (Options().FluxEnregistrementPersonnalise)
      EcrireEnregistrementPersonnalise(AFormatter, ABuffer->FAdresseValeur);
    else
      Serialisateur()->ConteneurVersFormateur(ABuffer, *AFormatter, false);
  }
  catch (const EExceptionEcritureFichier&)
  {
    throw;
  }
  catch (const Exception& e)
  {
    throw EExceptionEcritureFichier(Intf<IResultat>(NouvelleErreur(e.Message())));
  }
}

// --- Writing the section ---

void TNetXi::EcrireEntete(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  FNombre = GetEnvoiPartiel() ? static_cast<Integer>(FIdentsAEnvoyer.GetItems().size()) : NombreArticles();
  Byte entete[8];
  EcrireLE(entete, FTable ? FTable->DernierIdent() : 0);
  EcrireLE(entete + 4, static_cast<Cardinal>(FNombre));
  Integer ecrit = -1;
  try
  {
    ecrit = Binaire(AFormatter)->EcrireDonnees(entete, 8);
  }
  catch (const Exception&)
  {
    ecrit = -1;
  }
  if (ecrit < 0)
    throw EExceptionEcritureFichier(
      Intf<IResultat>(NouvelleErreur(Format(RS_NetXiErreurEcritureEntete_S, {NomDonnee()}))));
}

void TNetXi::EcrireArticle(const Intf<IFormatter>& AFormatter, Cardinal ANumero, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  const TArticleXi_* article = FTable->TrouverArticle(ANumero);
  if (!article)
  {
    AErreur = NouvelleErreur(RS_DemandeEcritureArticleInexistant);
    return;
  }
  Boolean echec = false;
  try
  {
    ConvertirVersStockage(FTable->ContenuArticle(article), Tampon(), AErreur, ANumero, true);
  }
  catch (const EExceptionSerialisationArticle& e)
  {
    echec = true;
    AErreur = NouvelleErreur(e.Message());
  }
  catch (const Exception& e)
  {
    echec = true;
    AErreur = NouvelleErreur(String(RS_ExceptionEgale) + e.Message());
  }
  Integer ecrit = -1;
  try
  {
    ecrit = AFormatter->EcrireEntier(echec ? cCanariArticleNonEcrit : cCanariArticle);
  }
  catch (const Exception&)
  {
    ecrit = -1;
  }
  if (ecrit < 0)
    throw EExceptionEcritureFichier(Intf<IResultat>(NouvelleErreur(RS_ErreurEcritureFlux)));
  if (!echec)
    EcrireEnregistrement(AFormatter, Tampon());
}

void TNetXi::EcrireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!FTable)
    return;
  const String message = Format(RS_ErreurEcritureDonneesTable_S, {NomDonnee()});
  TCardinalDynArray numeros;
  if (GetEnvoiPartiel())
  {
    for (Cardinal ident : FIdentsAEnvoyer.GetItems())
      if (const Cardinal n = FTable->NumeroDepuisIdent(ident))
        numeros.push_back(n);
  }
  else
    numeros = FTable->NumerosOrdreIdent();
  EcrireArticles(AFormatter, numeros, message, AErreur);
  // The header announced FNombre articles: fewer or more would shift
  // whatever follows in the file.
  if (static_cast<Integer>(numeros.size()) != FNombre)
    throw EExceptionEcritureFichier(Intf<IResultat>(
      NouvelleErreur(Format(RS_NombreArticlesEcrits_D_D, {static_cast<Integer>(numeros.size()), FNombre}))));
}

void TNetXi::EcrireArticles(const Intf<IFormatter>& AFormatter, const TCardinalDynArray& ANumeros,
                            const String& AMessage, Intf<IErreur>& AErreur)
{
  const std::vector<const TArticleXi_*> articles = ArticlesAEcrire(ANumeros);
  for (std::size_t k = 0; k < ANumeros.size(); ++k)
  {
    PrechargerArticle(articles, k);
    Intf<IErreur> erreur;
    EcrireArticle(AFormatter, ANumeros[k], erreur);
    if (erreur)
      Rassembler(erreur, AErreur, AMessage);
  }
}

std::vector<const TArticleXi_*> TNetXi::ArticlesAEcrire(const TCardinalDynArray& ANumeros) const
{
  // In ident order the articles lie anywhere in memory: their addresses are
  // gathered first (independent reads the processor overlaps), then each
  // article is fetched a few ahead, so that converting it does not wait.
  std::vector<const TArticleXi_*> articles(ANumeros.size());
  for (std::size_t k = 0; k < ANumeros.size(); ++k)
    articles[k] = FTable->TrouverArticle(ANumeros[k]);
  return articles;
}

void TNetXi::PrechargerArticle(const std::vector<const TArticleXi_*>& AArticles, std::size_t AIndice) const
{
  constexpr std::size_t cAvance = 8;
  if (AIndice + cAvance >= AArticles.size() || !AArticles[AIndice + cAvance])
    return;
  const Integer fin = FTable->InfosArticle().OffsetContenu + FTable->InfosArticle().TailleContenu;
  for (Integer o = 0; o < fin && o < 256; o += 64)
    __builtin_prefetch(reinterpret_cast<const Byte*>(AArticles[AIndice + cAvance]) + o);
}

// --- Reading the section ---

void TNetXi::LireEntete(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  Byte entete[8] = {};
  Integer lu = -1;
  try
  {
    lu = Binaire(AFormatter)->LireDonnees(entete, 8);
  }
  catch (const Exception&)
  {
    lu = -1;
  }
  const auto nombre = static_cast<Integer>(LireLE(entete + 4));
  // Each article takes at least its canary (or a byte without canaries):
  // a count the bytes left cannot hold is a damaged header.
  const Int64 minimum = Options().Canari ? 4 : 1;
  if (lu < 0 || nombre < 0 || static_cast<Int64>(nombre) * minimum > OctetsRestants(*AFormatter))
    throw EExceptionLectureStream(
      Intf<IResultat>(NouvelleErreur(Format(RS_NetXiErreurLectureEntete_S, {NomDonnee()}))));
  if (FTable)
  {
    FTable->DefinirDernierIdent(LireLE(entete));
    // The table and its indexes made ready for the section's articles at
    // once, not grown while they come.
    FTable->PreparerAjouts(nombre);
  }
  FNombre = nombre;
}

void TNetXi::LireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  const String message = Format(RS_LireDonneeErreurChargement_S, {NomDonnee()});
  {
    FReferencesDifferables = FLectureBase;
    TALaSortieNetXi fin([this] { FReferencesDifferables = false; });
    DebuterLectureArticles(AFormatter);
    // After a failure the section's read stops there: what ending the
    // articles' read raises then is dropped.
    Boolean termine = false;
    TALaSortieNetXi finArticles([this, &AFormatter, &termine] {
      if (termine)
        return;
      try
      {
        TerminerLectureArticles(AFormatter);
      }
      catch (...)
      {
      }
    });
    for (Integer i = 0; i < FNombre; ++i)
    {
      Intf<IErreur> erreur;
      LireArticle(AFormatter, erreur);
      if (erreur)
        Rassembler(erreur, AErreur, message);
    }
    termine = true;
    TerminerLectureArticles(AFormatter);
  }
  FArticlesLus = true;
}

// --- Reading a whole base ---

void TNetXi::DebuterLectureBase(std::span<TNetXi* const>)
{
  FLectureBase = true;
  FArticlesLus = false;
  FReferencesDifferables = false;
}

void TNetXi::TerminerLectureBase()
{
  FLectureBase = false;
  FArticlesLus = true;
  FReferencesDifferables = false;
}

void TNetXi::LireArticle(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  TTravail travail(FTable);
  // What the conversion left waiting goes with the article once made, or
  // is dropped with it.
  Cardinal numeroCree = 0;
  TALaSortieNetXi lien([this, &numeroCree] {
    if (FReferencesDifferables)
      LierReferencesDifferees(numeroCree);
  });
  if (Options().Canari)
  {
    Cardinal canari = 0;
    Integer lu = -1;
    try
    {
      lu = LireCanari(AFormatter, canari);
    }
    catch (const Exception&)
    {
      lu = -1;
    }
    // The messages are made only for an error: this runs once per article.
    const auto messageCanari = [this] { return Format(RS_CanaryNonVerifie_S, {NomDonnee()}); };
    if (lu < 0)
      throw EExceptionLectureFichier(Intf<IResultat>(NouvelleErreur(messageCanari())));
    if (canari == cCanariArticleNonEcrit)
    {
      AErreur = NouvelleErreur(Format(RS_ArticleNonEcrit_S, {NomDonnee()}));
      return;
    }
    if (canari != cCanariArticle)
      throw EExceptionLectureFichier(Intf<IResultat>(NouvelleErreur(messageCanari())));
  }
  LireEnregistrement(AFormatter, Tampon());
  const auto messageConversion = [this] { return Format(RS_LireArticleErreurConvertion_S, {NomDonnee()}); };
  try
  {
    if (FTable)
      FTable->InitialiserContenu(travail.Contenu());
    for (auto& action : FActionsPostLecture)
      action->Init();
    Intf<IErreur> erreurConversion;
    ConvertirVersTable(Tampon(), travail.Contenu(), erreurConversion, cOperationCreation);
    if (erreurConversion)
    {
      if (erreurConversion.Query<IAbandonLectureArticle>())
        return;
      Rassembler(erreurConversion, AErreur, messageConversion());
    }
    if (!FTable)
      return;
    const Cardinal ident = FTable->IdentDuContenu(travail.Contenu());
    if (ident == 0)
    {
      Rassembler(NouvelleErreur(Format(RS_LireArticleIdentNul_S, {NomDonnee()})), AErreur, messageConversion());
      return;
    }
    if (ident > FTable->DernierIdent())
      FTable->DefinirDernierIdent(ident);
    const Cardinal numero = FTable->AjouterArticle(travail.Contenu());
    if (numero == 0)
    {
      Rassembler(
        NouvelleErreur(Format(RS_LireArticleErreurCreation_S_S, {NomDonnee(), TexteDerniereErreurTable(FTable)})),
        AErreur, messageConversion());
      return;
    }
    numeroCree = numero;
    Intf<IErreur> erreurApres;
    ApresLectureArticle(Tampon()->FAdresseValeur, numero, erreurApres, travail.Contenu());
    if (erreurApres)
      Rassembler(erreurApres, AErreur, messageConversion());
    for (auto& action : FActionsPostLecture)
    {
      Intf<IErreur> erreurAction;
      action->DoExecuter(numero, erreurAction);
      if (erreurAction)
        Rassembler(erreurAction, AErreur, messageConversion());
    }
  }
  catch (const EExceptionDeserialisationArticle& e)
  {
    Rassembler(NouvelleErreur(e.Message()), AErreur, messageConversion());
  }
}

Integer TNetXi::LireCanari(const Intf<IFormatter>& AFormatter, Cardinal& ACanari)
{
  return AFormatter->LireEntier(ACanari);
}

void TNetXi::ApresLectureNet(Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!FTable)
    return;
  Intf<IErreur> articlesInitiaux;
  if (FBaseXi && !EtatNetBasePresent(OptionsBase(), TypeEtatNetBase::enbSansArticlesInitiaux))
  {
    FBaseXi->CreerArticlesInitiaux(FTable->ClassType(), InfosBase() ? InfosBase()->EstChargementServeur() : false);
    articlesInitiaux = PrendreErreursArticlesInitiaux(FBaseXi);
  }
  if (FConvertisseurs)
    FConvertisseurs->TraiterPostTable(FTable->ClassType(), AErreur);
  if (articlesInitiaux)
  {
    if (AErreur)
      AErreur->AjouterResultat(Intf<IResultat>(articlesInitiaux));
    else
      AErreur = articlesInitiaux;
  }
}

// --- Commands ---

void TNetXi::AppliquerCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  auto* commande = dynamic_cast<TCommandeModificationArticle*>(ACommande);
  if (!commande)
  {
    AErreur = NouvelleErreur(Format(RS_CommandeNonArticle_S, {NomDonnee()}));
    return;
  }
  try
  {
    TConteneurParametre* article = commande->Article();
    AppliquerCommandeArticle(article, commande->Operation(), AErreur, commande->Ident());
  }
  catch (const Exception& e)
  {
    Rassembler(NouvelleErreur(e.Message()), AErreur,
               Format(RS_TraiterCommandeErreurHook_S_S, {NomDonnee(), e.Message()}));
  }
}

void TNetXi::AppliquerCommandeArticle(TConteneurParametre* ABuffer, Integer AOperation, Intf<IErreur>& AErreur,
                                      Cardinal AIdent)
{
  AErreur = nullptr;
  if (!FTable)
    return;
  const String nom = NomDonnee();
  // Replayed from the file while the base is read: no hooks.
  const Boolean enLecture = EtatNetBasePresent(OptionsBase(), TypeEtatNetBase::enbLecture);
  auto rapporterHook = [&](const Exception& e) {
    Rassembler(NouvelleErreur(e.Message()), AErreur, Format(RS_TraiterCommandeErreurHook_S_S, {nom, e.Message()}));
  };

  Cardinal numero = 0;
  if (AOperation != cOperationCreation)
  {
    numero = FTable->NumeroDepuisIdent(AIdent);
    if (numero == 0)
    {
      AErreur = NouvelleErreur(Format(RS_TraiterCommandeIdentInconnu_S_D, {nom, AIdent}));
      return;
    }
  }
  if (!enLecture)
    try
    {
      AvantCommande(AOperation, numero);
    }
    catch (const Exception& e)
    {
      rapporterHook(e);
    }

  TTravail travail(FTable);
  if (AOperation == cOperationCreation)
    FTable->InitialiserContenu(travail.Contenu());
  else
    FTable->LireArticle(numero, travail.Contenu());

  if (AOperation != cOperationSuppression)
  {
    Intf<IErreur> erreurConversion;
    ConvertirVersTable(ABuffer, travail.Contenu(), erreurConversion, AOperation);
    if (erreurConversion)
    {
      // A half-converted record is not applied.
      Rassembler(erreurConversion, AErreur, nom);
      return;
    }
    // The record's ident is the command's: a stored form without one gets
    // it, a different one would move the article to another ident.
    const Cardinal identContenu = FTable->IdentDuContenu(travail.Contenu());
    if (identContenu == 0)
      FTable->DefinirIdentContenu(travail.Contenu(), AIdent);
    else if (identContenu != AIdent)
    {
      Rassembler(NouvelleErreur(Format(RS_TraiterCommandeIdentInconnu_S_D, {nom, identContenu})), AErreur, nom);
      return;
    }
  }

  if (!enLecture)
    try
    {
      AvantModification(AOperation, numero, travail.Contenu());
    }
    catch (const Exception& e)
    {
      rapporterHook(e);
    }

  const Cardinal identTravail = FTable->IdentDuContenu(travail.Contenu());
  if (AOperation == cOperationCreation && identTravail == 0 && FTable->IndexIdent())
  {
    AErreur = NouvelleErreur(Format(RS_LireArticleIdentNul_S, {nom}));
    return;
  }
  switch (AOperation)
  {
  case cOperationCreation:
  {
    const Cardinal n = FTable->AjouterArticle(travail.Contenu());
    if (n == 0)
    {
      Rassembler(NouvelleErreur(Format(RS_TraiterCommandeErreurCreation_S_D, {nom, -FTable->DernierStatut()})), AErreur,
                 nom);
      return;
    }
    numero = n;
    if (identTravail > FTable->DernierIdent())
      FTable->DefinirDernierIdent(identTravail);
    if (enLecture)
    {
      Intf<IErreur> e;
      ApresLectureArticle(ABuffer->FAdresseValeur, n, e, travail.Contenu());
      Rassembler(e, AErreur, nom);
    }
    else
      ApresModification(cOperationCreation, n);
    break;
  }
  case cOperationModification:
    if (identTravail > FTable->DernierIdent())
      FTable->DefinirDernierIdent(identTravail);
    if (!FTable->ModifierContenu(numero, travail.Contenu()))
    {
      Rassembler(NouvelleErreur(Format(RS_TraiterCommandeErreurModification_S_D, {nom, -FTable->DernierStatut()})),
                 AErreur, nom);
      return;
    }
    // The command's references replace those that waited.
    OublierReferencesDifferees(numero);
    if (enLecture)
    {
      Intf<IErreur> e;
      ApresLectureArticle(ABuffer->FAdresseValeur, numero, e, travail.Contenu());
      Rassembler(e, AErreur, nom);
    }
    else
      ApresModification(cOperationModification, numero);
    break;
  case cOperationSuppression:
    if (!FTable->SupprimerArticle(numero))
    {
      Rassembler(NouvelleErreur(Format(RS_TraiterCommandeErreurSuppression_S_D, {nom, -FTable->DernierStatut()})),
                 AErreur, nom);
      return;
    }
    OublierReferencesDifferees(numero);
    if (!enLecture)
      ApresModification(cOperationSuppression, 0);
    break;
  default:
    AErreur = NouvelleErreur(RS_ArticleCommandeMalForme);
    return;
  }
  if (!enLecture && !AErreur)
    try
    {
      ApresCommande(AOperation, numero);
    }
    catch (const Exception& e)
    {
      rapporterHook(e);
    }
}

void TNetXi::PreparerStockageArticle(Cardinal ANumero, Cardinal& AIdent, TConteneurParametre* ABuffer)
{
  AIdent = 0;
  const TArticleXi_* article = FTable ? FTable->TrouverArticle(ANumero) : nullptr;
  if (!article)
    return;
  Intf<IErreur> erreur;
  ConvertirVersStockage(FTable->ContenuArticle(article), ABuffer, erreur, ANumero, true);
  if (erreur)
    throw EExceptionSerialisationArticle(Intf<IResultat>(erreur));
  AIdent = FTable->IdentDepuisNumero(ANumero);
}

void TNetXi::LireEnregistrementArticle(void* ARecord, const Intf<IFormatter>& AFormatter)
{
  LireEnregistrement(AFormatter, Tampon());
  Intf<IErreur> erreur;
  ConvertirVersTable(Tampon(), ARecord, erreur, cOperationCreation);
  if (erreur)
    erreur->Lever();
}

void TNetXi::EcrireEnregistrementArticle(const void* ARecord, const Intf<IFormatter>& AFormatter)
{
  Intf<IErreur> erreur;
  ConvertirVersStockage(ARecord, Tampon(), erreur, 0, false);
  if (erreur)
    erreur->Lever();
  EcrireEnregistrement(AFormatter, Tampon());
}

// --- Changes made through the table ---

String TexteDerniereErreurTable(const TXi* ATable)
{
  if (!ATable)
    return {};
  if (const THookXi* hook = ATable->DernierHookRefusant();
      hook &&
      (ATable->DernierStatut() == cStatutXiCreationRefusee || ATable->DernierStatut() == cStatutXiModificationRefusee))
  {
    if (const auto* index = dynamic_cast<const TIndexXi*>(hook))
      return index->ToString();
    return hook->ClassName();
  }
  return IntToStr(ATable->DernierStatut());
}

Cardinal TNetXi::CreerArticle(const void* AContenu)
{
  // The table hands its caller's record, which receives its ident.
  void* contenu = const_cast<void*>(AContenu);
  const Cardinal ancienIdent = FTable->IdentDuContenu(contenu);
  const Cardinal ident = FTable->DernierIdent() + 1;
  FTable->DefinirIdentContenu(contenu, ident);
  Cardinal numero = 0;
  try
  {
    AvantModification(cOperationCreation, 0, contenu);
    numero = FTable->AjouterArticle(contenu);
  }
  catch (...)
  {
    FTable->DefinirIdentContenu(contenu, ancienIdent);
    throw;
  }
  if (numero == 0)
  {
    // Nothing was made: the caller's record keeps its former ident.
    FTable->DefinirIdentContenu(contenu, ancienIdent);
    auto* resultat = Creer<TResultatBaseCreationImpossible>(FTable, NomDonnee());
    Intf<IResultat> r(resultat);
    if (FTable->DernierStatut() == cStatutXiCreationRefusee)
      resultat->SetInfosIndex(TexteDerniereErreurTable(FTable));
    r->Lever();
  }
  FTable->DefinirDernierIdent(ident);
  NotifierModification(cOperationCreation, numero);
  if (FSession)
    FSession->DebuterSession();
  ApresModification(cOperationCreation, numero);
  FTable->TXi::LireArticle(numero, contenu);
  return numero;
}

void TNetXi::ModifierArticle(Cardinal ANumero, const void* AContenu)
{
  AvantModification(cOperationModification, ANumero, AContenu);
  if (!FTable->ModifierContenu(ANumero, AContenu))
  {
    auto* resultat = Creer<TResultatBaseModificationImpossible>(FTable, NomDonnee());
    Intf<IResultat> r(resultat);
    if (FTable->DernierStatut() == cStatutXiModificationRefusee)
      resultat->SetInfosIndex(TexteDerniereErreurTable(FTable));
    r->Lever();
  }
  NotifierModification(cOperationModification, ANumero);
  if (FSession)
    FSession->DebuterSession();
  ApresModification(cOperationModification, ANumero);
}

void TNetXi::SupprimerArticle(Cardinal ANumero)
{
  {
    // A hook that raises stops the deletion before anything is told or
    // changed.
    TTravail travail(FTable);
    FTable->LireArticle(ANumero, travail.Contenu());
    AvantModification(cOperationSuppression, ANumero, travail.Contenu());
  }
  NotifierModification(cOperationSuppression, ANumero);
  if (!FTable->SupprimerArticle(ANumero))
  {
    Intf<IResultat> r(Creer<TResultatBaseSuppressionImpossible>(FTable, NomDonnee()));
    r->Lever();
  }
  if (FSession)
    FSession->DebuterSession();
  ApresModification(cOperationSuppression, ANumero);
}

// --- The persistence of tables the file does not store ---

Boolean TPersistanceBidonPourIdentsAuto::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IPersistanceXi>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

Cardinal TPersistanceBidonPourIdentsAuto::CreerArticle(const void* AContenu)
{
  void* contenu = const_cast<void*>(AContenu);
  const Cardinal ident = FTable->NouvelIdent();
  FTable->DefinirIdentContenu(contenu, ident);
  const Cardinal numero = FTable->AjouterArticle(contenu);
  if (numero == 0)
  {
    if (FTable->DernierIdent() == ident)
      FTable->DefinirDernierIdent(ident - 1);
    throw EExceptionCreationImpossible(FTable);
  }
  return numero;
}

void TPersistanceBidonPourIdentsAuto::ModifierArticle(Cardinal ANumero, const void* AContenu)
{
  if (!FTable->ModifierContenu(ANumero, AContenu))
    throw EExceptionModificationImpossible();
}

void TPersistanceBidonPourIdentsAuto::SupprimerArticle(Cardinal ANumero)
{
  if (!FTable->SupprimerArticle(ANumero))
    throw EExceptionArticleInexistant(FTable, ANumero);
}

String TPersistanceBidonPourIdentsAuto::NomPersistance() const
{
  return FTable->ClassName() + u"_tmp";
}

void InitialiserNetXi()
{
  TErreurAbandonLectureArticle::DeclarerMetaInfoClasse();
}

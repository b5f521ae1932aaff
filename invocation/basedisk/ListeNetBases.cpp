#include "invocation/basedisk/ListeNetBases.h"

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/Format.h"
#include "invocation/basedisk/Stockage.h"

#include <filesystem>

XI_DECLARER_RS(RS_BaseInstancieeInconnue, u"L'instanciateur n'a pas donné d'objet base");
XI_DECLARER_RS(RS_RangBaseNegatif_D, u"Rang de base invalide (%0:d)");

namespace {
constexpr StringView cNomsEvenements[] = {u"ELB_AjoutCreation", u"ELB_AjoutManuel", u"ELB_Suppression"};

std::filesystem::path CheminDe(const String& ANom)
{
  return std::filesystem::path(ChaineVersUtf8(ANom));
}

String NomCompletDe(TNetBase* ANetBase)
{
  const String complet = ANetBase->GetNomFichierComplet();
  return complet.empty() ? ANetBase->NomFichier() : complet;
}
} // namespace

// --- TPublisherListeBases ---

void TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvt, std::vector<String>& AChemin)
{
  AChemin = {String(cNomsEvenements[static_cast<std::size_t>(AEvt)])};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeCoupleBaseXiNetBase* AArg)
{
  std::vector<String> chemin;
  EvenementListeBases(AEvt, chemin);
  Notifier(chemin, AArg);
}

Boolean TPublisherListeBases::QuelEvenementListeBases(StringView AMorceauEvt, TypeEvenementListeBase& AEvt)
{
  for (std::size_t i = 0; i < std::size(cNomsEvenements); ++i)
    if (cNomsEvenements[i] == AMorceauEvt)
    {
      AEvt = static_cast<TypeEvenementListeBase>(i);
      return true;
    }
  return false;
}

// --- TListeNetBases ---

TListeNetBases::TListeNetBases(const Intf<IInstanciateurBase>& AInstanciateur,
                               const Intf<IMajGlobalesTablesXi>& AGlobales)
  : TObjetInterfacable(true), FInstanciateur(AInstanciateur), FPublisher(CreerPossede<TPublisherListeBases>()),
    FGlobales(AGlobales)
{
}

TListeNetBases::~TListeNetBases()
{
  Vider();
}

Boolean TListeNetBases::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IListeNetBases>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

Intf<INetBaseInstanciee> TListeNetBases::BasePubliee()
{
  return FInstanciateur ? FInstanciateur->GetBasePubliee() : nullptr;
}

TypeCoupleBaseXiNetBase* TListeNetBases::Couple(Integer ARang)
{
  if (ARang < 0 || ARang >= Nombre())
    return nullptr;
  return &FBases[static_cast<std::size_t>(ARang)];
}

TNetBase* TListeNetBases::InstancierBase(Integer ARang, const Intf<IInstanciateurBase>& AInstanciateur)
{
  if (ARang < 0)
    throw ERangeError(Format(RS_RangBaseNegatif_D, {ARang}));
  const Intf<IInstanciateurBase>& instanciateur = AInstanciateur ? AInstanciateur : FInstanciateur;
  if (!instanciateur)
    throw EInvalidOperation(String(RS_BaseInstancieeInconnue));
  // A rank already taken is emptied first: the list owns one pair per rank.
  SupprimerBase(ARang);
  if (ARang >= Nombre())
    FBases.resize(static_cast<std::size_t>(ARang) + 1);

  TBaseXi* baseXi = nullptr;
  Intf<INetBaseInstanciee> instanciee;
  instanciateur->Instancier(u"", baseXi, instanciee);
  TNetBase* netBase = dynamic_cast<TNetBase*>(instanciee.Get());
  instanciee = nullptr;
  if (!netBase)
  {
    Liberer(baseXi);
    throw EInvalidCast(String(RS_BaseInstancieeInconnue));
  }
  TypeCoupleBaseXiNetBase& couple = FBases[static_cast<std::size_t>(ARang)];
  couple = {netBase, baseXi};
  if (FGlobales)
    FGlobales->MettreAJour(ARang, baseXi);
  FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_AjoutCreation, &couple);
  return netBase;
}

TNetBase* TListeNetBases::GetNetBase(Integer ARang)
{
  TypeCoupleBaseXiNetBase* couple = Couple(ARang);
  return couple ? couple->NetBase : nullptr;
}

TBaseXi* TListeNetBases::GetBaseXi(Integer ARang)
{
  TypeCoupleBaseXiNetBase* couple = Couple(ARang);
  return couple ? couple->BaseXi : nullptr;
}

void TListeNetBases::SupprimerBase(Integer ARang)
{
  TypeCoupleBaseXiNetBase* couple = Couple(ARang);
  if (!couple || (!couple->NetBase && !couple->BaseXi))
    return;
  if (FGlobales)
    FGlobales->MettreAJour(ARang, nullptr);
  FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_Suppression, couple);
  // The slot is emptied before the objects go, so that nothing reached
  // from their destructors finds them in the list.
  const TypeCoupleBaseXiNetBase partant = *couple;
  *couple = {};
  Liberer(partant.NetBase);
  Liberer(partant.BaseXi);
}

Integer TListeNetBases::RangDeNetBase(TNetBase* ANetBase)
{
  if (!ANetBase)
    return -1;
  for (Integer i = 0; i < Nombre(); ++i)
    if (FBases[static_cast<std::size_t>(i)].NetBase == ANetBase)
      return i;
  return -1;
}

Boolean TListeNetBases::BaseExiste(Integer ARang)
{
  return GetNetBase(ARang) != nullptr;
}

Boolean TListeNetBases::EstChargee(Integer ARang)
{
  TNetBase* base = GetNetBase(ARang);
  return base && base->EstChargee();
}

Boolean TListeNetBases::SessionOuverte(Integer ARang)
{
  Intf<ISessionDeTravail> session = SessionDeTravailDe(GetNetBase(ARang));
  return session && session->SessionOuverte();
}

void TListeNetBases::NomFichier(Integer ARang, String& ANom)
{
  ANom.clear();
  if (EstChargee(ARang))
    ANom = Utf8VersChaine(CheminDe(NomCompletDe(GetNetBase(ARang))).filename().string());
}

void TListeNetBases::NomAffiche(Integer ARang, String& ANom)
{
  ANom.clear();
  if (!EstChargee(ARang))
    return;
  if (Intf<INetBaseListee> listee =
        Intf<IInterface>(static_cast<IInfosNetBase*>(GetNetBase(ARang))).Query<INetBaseListee>())
    ANom = listee->GetNomAffiche();
  if (ANom.empty())
    NomFichier(ARang, ANom);
}

void TListeNetBases::Dossier(Integer ARang, String& ADossier)
{
  ADossier.clear();
  if (!EstChargee(ARang))
    return;
  const std::filesystem::path dossier = CheminDe(NomCompletDe(GetNetBase(ARang))).parent_path();
  if (!dossier.empty())
    ADossier = Utf8VersChaine((dossier / "").string());
}

Integer TListeNetBases::PremierRangLibre()
{
  for (Integer i = 0; i < Nombre(); ++i)
    if (!FBases[static_cast<std::size_t>(i)].NetBase)
      return i;
  return Nombre();
}

void TListeNetBases::Vider()
{
  for (Integer i = Nombre() - 1; i >= 0; --i)
    SupprimerBase(i);
  FBases.clear();
}

Intf<ISessionDeTravail> SessionDeTravailDe(TNetBase* ANetBase)
{
  if (!ANetBase)
    return nullptr;
  Intf<INetBaseListee> listee = Intf<IInterface>(static_cast<IInfosNetBase*>(ANetBase)).Query<INetBaseListee>();
  return listee ? listee->GetSessionDeTravail() : nullptr;
}

// --- TAbonneurEvenementListeNetBase ---

TAbonneurEvenementListeNetBase::TAbonneurEvenementListeNetBase(Integer ARangBase,
                                                               TSessionDeTravailChangeEvent AFctSessionTravail,
                                                               TEvenementNetBase AFctEvenementNetBase,
                                                               TEvenementListeNetBase AFctEvenementListeNetBase,
                                                               const Intf<IListeNetBases>& AListe)
  : FRangBase(ARangBase), FFctSessionTravail(AFctSessionTravail), FFctEvenementNetBase(std::move(AFctEvenementNetBase)),
    FFctEvenementListeNetBase(std::move(AFctEvenementListeNetBase)), FListe(AListe ? AListe : ListeNetBases())
{
  if (FListe)
    FListe->GetPublisher()->AbonnerATout(
      TypeCallbackNotification::Methode<&TAbonneurEvenementListeNetBase::SurEvenement>(this));
}

TAbonneurEvenementListeNetBase::~TAbonneurEvenementListeNetBase()
{
  while (!FSuivies.empty())
    Quitter(FSuivies.back().first);
  if (FListe)
    FListe->GetPublisher()->Desabonner(
      {}, TypeCallbackNotification::Methode<&TAbonneurEvenementListeNetBase::SurEvenement>(this));
}

void TAbonneurEvenementListeNetBase::SurEvenement(TPublisher*, std::span<const String> AEvenement, void* AArg)
{
  TypeEvenementListeBase evt;
  if (AEvenement.empty() || !TPublisherListeBases::QuelEvenementListeBases(AEvenement[0], evt) || !AArg)
    return;
  TNetBase* netBase = static_cast<TypeCoupleBaseXiNetBase*>(AArg)->NetBase;
  if (FRangBase != -1 && FListe->RangDeNetBase(netBase) != FRangBase)
    return;
  if (FFctEvenementListeNetBase)
    FFctEvenementListeNetBase(evt, netBase);
  if (evt == TypeEvenementListeBase::ELB_Suppression)
    Quitter(netBase);
  else
    Suivre(netBase);
}

void TAbonneurEvenementListeNetBase::Suivre(TNetBase* ANetBase)
{
  if (!ANetBase)
    return;
  for (const auto& suivie : FSuivies)
    if (suivie.first == ANetBase)
      return;
  auto actif = std::make_shared<Boolean>(true);
  if (FFctEvenementNetBase)
    ANetBase->AbonnerEvenements([actif, fct = FFctEvenementNetBase](TNetBase* ABase, TypeEvenementNetBase AEvt) {
      if (*actif)
        fct(ABase, AEvt);
    });
  if (FFctSessionTravail)
    if (auto* session = dynamic_cast<TNetSessionDeTravail*>(SessionDeTravailDe(ANetBase).Get()))
      if (auto* invocateur = session->InvocateurChangement())
        invocateur->Ajouter(FFctSessionTravail);
  FSuivies.emplace_back(ANetBase, std::move(actif));
}

void TAbonneurEvenementListeNetBase::Quitter(TNetBase* ANetBase)
{
  for (auto it = FSuivies.begin(); it != FSuivies.end(); ++it)
    if (it->first == ANetBase)
    {
      *it->second = false;
      if (FFctSessionTravail)
        if (auto* session = dynamic_cast<TNetSessionDeTravail*>(SessionDeTravailDe(ANetBase).Get()))
          if (auto* invocateur = session->InvocateurChangement())
            invocateur->Retirer(FFctSessionTravail);
      FSuivies.erase(it);
      return;
    }
}

// --- Program-wide routines ---

Intf<IListeNetBases> InstallerListeNetBases(const Intf<IInstanciateurBase>& AInstanciateur,
                                            const Intf<IMajGlobalesTablesXi>& AGlobales)
{
  Intf<IListeNetBases> liste(Creer<TListeNetBases>(AInstanciateur, AGlobales));
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Intf<IInterface>(liste));
  return liste;
}

Intf<IListeNetBases> ListeNetBases()
{
  return GetExtension<IListeNetBases>();
}

TNetBase* NetBaseParIndice(Integer ARang)
{
  Intf<IListeNetBases> liste = ListeNetBases();
  return liste ? liste->GetNetBase(ARang) : nullptr;
}

TNetBase* NetBaseCourante()
{
  return NetBaseParIndice(IndiceBaseCourante());
}

TBaseXi* BaseXiParIndice(Integer ARang)
{
  Intf<IListeNetBases> liste = ListeNetBases();
  return liste ? liste->GetBaseXi(ARang) : nullptr;
}

void SupprimerNetBase(Integer ARang)
{
  if (Intf<IListeNetBases> liste = ListeNetBases())
    liste->SupprimerBase(ARang);
}

Integer IndiceDeNetBase(TNetBase* ANetBase)
{
  Intf<IListeNetBases> liste = ListeNetBases();
  return liste ? liste->RangDeNetBase(ANetBase) : -1;
}

Boolean NetBaseExiste(Integer ARang)
{
  Intf<IListeNetBases> liste = ListeNetBases();
  return liste && liste->BaseExiste(ARang);
}

Boolean NetBaseActive(Integer ARang)
{
  Intf<IListeNetBases> liste = ListeNetBases();
  return liste && liste->EstChargee(ARang);
}

void NomAfficheNetBase(Integer ARang, String& ANom)
{
  ANom.clear();
  if (Intf<IListeNetBases> liste = ListeNetBases())
    liste->NomAffiche(ARang, ANom);
}

void NomCompletFichierNetBase(Integer ARang, String& ANom)
{
  ANom.clear();
  if (TNetBase* base = NetBaseParIndice(ARang))
    ANom = NomCompletDe(base);
}

void NomFichierNetBase(Integer ARang, String& ANom)
{
  ANom.clear();
  if (Intf<IListeNetBases> liste = ListeNetBases())
    liste->NomFichier(ARang, ANom);
}

void DossierNetBase(Integer ARang, String& ADossier)
{
  ADossier.clear();
  if (Intf<IListeNetBases> liste = ListeNetBases())
    liste->Dossier(ARang, ADossier);
}

Boolean SessionOuverteNetBase(Integer ARang)
{
  Intf<IListeNetBases> liste = ListeNetBases();
  return liste && liste->SessionOuverte(ARang);
}

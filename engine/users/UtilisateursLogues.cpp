#include "engine/users/UtilisateursLogues.h"

namespace {
// The default information of the application level in charge.
TInfoUtilisateurLogue* GInfoDefaut = nullptr;
TBasesUtilisateurs* GBasesUtilisateurs = nullptr;

// A value never set counts as empty; the clear text never leaves here.
template <class T>
Boolean ValeurVide(const T& AValeur)
{
  return AValeur.ValeurChiffree().empty() || AValeur.GetValeurEnClair().empty();
}

Integer SlotLu(Integer AIxBaseUtilisateur)
{
  return AIxBaseUtilisateur < 0 || AIxBaseUtilisateur > cSlotApplication ? cSlotApplication : AIxBaseUtilisateur;
}

Integer SlotDeBase(TBaseUtilisateur* ABase)
{
  return ABase ? ABase->IxBaseUtilisateur() : cSlotApplication;
}
} // namespace

TypeInfosLoginUtilisateur InfosLoginParDefaut(TypeModeDeLogin AMode)
{
  TypeInfosLoginUtilisateur infos;
  infos.ConnexionLocale = true;
  infos.Login.SetValeurEnClair(AMode == ML_ModeAdministratif ? u"" : u"ZID");
  infos.MotDePasse.SetValeurEnClair(u"");
  infos.LoginEtendu.SetValeurEnClair(u"");
  infos.MotDePasseEtendu.SetValeurEnClair(u"");
  infos.IdentProfesseur = 0;
  infos.NumeroProfesseur = 0;
  infos.ModeDeLogin = ML_ModeAdministratif;
  infos.StatutDemande = DemandeModif;
  infos.ConnexionObtenue = NonAutorise;
  infos.GenreBaseDemandee = GBD_Nul;
  infos.IdentifiantBase.clear();
  if (AMode == ML_VieScolaire)
    infos.ConnexionLocale = false;
  infos.NumeroAccesBaseConsult = -1;
  return infos;
}

// --- TInfoUtilisateurLogue ---

TInfoUtilisateurLogue::TInfoUtilisateurLogue(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos)
  : TObjetInterfacable(false), FInfos(AInfos), FIxBaseUtilisateur(SlotDeBase(ABase))
{
}

TInfoUtilisateurLogue::TInfoUtilisateurLogue(TBaseUtilisateur* ABase, TypeModeDeLogin AMode)
  : TObjetInterfacable(false), FInfos(InfosLoginParDefaut(AMode)), FIxBaseUtilisateur(SlotDeBase(ABase))
{
}

Boolean TInfoUtilisateurLogue::AttacherA(TBaseUtilisateur* ABase)
{
  if (!ABase)
    return false;
  if (ABase->FInfoUtilisateurLogue == this)
    return true;
  // Owned by one base at a time.
  TBaseUtilisateur* ancienne = TBasesUtilisateurs::GetBaseUtilisateurS(FIxBaseUtilisateur);
  if (ancienne && ancienne->FInfoUtilisateurLogue == this)
    ancienne->FInfoUtilisateurLogue = nullptr;
  TInfoUtilisateurLogue* precedente = std::exchange(ABase->FInfoUtilisateurLogue, this);
  FIxBaseUtilisateur = ABase->IxBaseUtilisateur();
  ::Liberer(precedente);
  return true;
}

void TInfoUtilisateurLogue::ForcerConsultation(Boolean ALever)
{
  if (!ALever && FInfos.ConnexionObtenue != AutoriseConsult)
  {
    FStatutSauve = FInfos.ConnexionObtenue;
    FInfos.ConnexionObtenue = AutoriseConsult;
  }
  else if (ALever && FInfos.ConnexionObtenue == AutoriseConsult)
    FInfos.ConnexionObtenue = FStatutSauve;
}

void TInfoUtilisateurLogue::Deconnecter()
{
  FInfos.ConnexionObtenue = NonAutorise;
  FInfos.IdentProfesseur = 0;
  FInfos.NumeroProfesseur = 0;
}

Boolean TInfoUtilisateurLogue::DeconnecterEtConfirmer()
{
  Deconnecter();
  return true;
}

Boolean TInfoUtilisateurLogue::EstLogue() const
{
  return FInfos.ConnexionObtenue != NonAutorise && !ValeurVide(FInfos.Login);
}

void TInfoUtilisateurLogue::Login(TypeLoginChiffre& ALogin) const
{
  ALogin = EstLoginProfesseur() ? FInfos.LoginEtendu : FInfos.Login;
}

Boolean TInfoUtilisateurLogue::EstZID() const
{
  return !FInfos.Login.ValeurChiffree().empty() && FInfos.Login.MemeValeurQue(StringView(u"ZID"));
}

Boolean TInfoUtilisateurLogue::GroupeDansProfil(Cardinal AProfil, TypeGroupeUtilisateurs& AGroupe) const
{
  if (!EstLogue())
    return false;
  TXiUtilisateur* utilisateurs = TableUtilisateurs();
  TXiAffectationUtilisateur* affectations = TableAffectationsUtilisateurs();
  if (!utilisateurs || !affectations)
    return false;
  Cardinal utilisateur = utilisateurs->UtilisateurDeLogin(FInfos.Login);
  if (utilisateur == 0)
    return false;
  return affectations->LireGroupeDansProfil(utilisateur, AProfil, AGroupe) != 0;
}

// --- TBaseUtilisateur ---

TBaseUtilisateur::TBaseUtilisateur(Integer AIxBaseUtilisateur)
  : TObjetInterfacable(false), FIxBaseUtilisateur(AIxBaseUtilisateur)
{
}

TBaseUtilisateur::~TBaseUtilisateur()
{
  LibererEtNil(FInfoUtilisateurLogue);
  // A base refused by the registry, or already replaced, owns no slot.
  if (GBasesUtilisateurs && TBasesUtilisateurs::GetBaseUtilisateurS(FIxBaseUtilisateur) == this &&
      FIxBaseUtilisateur == SlotLu(FIxBaseUtilisateur))
    TBasesUtilisateurs::Retirer(FIxBaseUtilisateur);
}

TInfoUtilisateurLogue* TBaseUtilisateur::LoginDirect()
{
  return TBasesUtilisateurs::InfoUtilisateurLogueDefaut();
}

TInfoUtilisateurLogue* TBaseUtilisateur::LoginDialog(Boolean, const String&, Boolean)
{
  return TBasesUtilisateurs::InfoUtilisateurLogueDefaut();
}

TInfoUtilisateurLogue* TBaseUtilisateur::LoginLocal(const String&)
{
  return TBasesUtilisateurs::InfoUtilisateurLogueDefaut();
}

TInfoUtilisateurLogue* TBaseUtilisateur::InfoUtilisateurLogue() const
{
  return FInfoUtilisateurLogue ? FInfoUtilisateurLogue : TBasesUtilisateurs::InfoUtilisateurLogueDefaut();
}

TBaseUtilisateurDApplication::TBaseUtilisateurDApplication(TClasseInfoUtilisateurLogue AClasseInfo)
  : TBaseUtilisateur(cSlotApplication)
{
  if (!AClasseInfo)
    AClasseInfo = &FabriqueInfoUtilisateurLogue<TInfoUtilisateurLogue>;
  FInfoDefaut = AClasseInfo->DepuisMode(nullptr, ML_ModeAdministratif);
}

TBaseUtilisateurDApplication::~TBaseUtilisateurDApplication()
{
  if (GInfoDefaut == FInfoDefaut)
    GInfoDefaut = nullptr;
  LibererEtNil(FInfoDefaut);
}

void TBaseUtilisateurDApplication::AfterConstruction()
{
  inherited::AfterConstruction();
  GInfoDefaut = FInfoDefaut;
  TBasesUtilisateurs::Enregistrer(this);
}

TBaseUtilisateurDeBase::TBaseUtilisateurDeBase(Integer AIxBaseUtilisateur) : TBaseUtilisateur(AIxBaseUtilisateur)
{
}

void TBaseUtilisateurDeBase::AfterConstruction()
{
  inherited::AfterConstruction();
  TBasesUtilisateurs::Enregistrer(this);
}

// --- TBasesUtilisateurs ---

TBasesUtilisateurs& TBasesUtilisateurs::Instance()
{
  if (!GBasesUtilisateurs)
    GBasesUtilisateurs = new TBasesUtilisateurs();
  return *GBasesUtilisateurs;
}

TBasesUtilisateurs* TBasesUtilisateurs::Existante()
{
  return GBasesUtilisateurs;
}

TBasesUtilisateurs::~TBasesUtilisateurs()
{
  // School bases first: their removal asks slot 4 to save its status.
  for (Integer slot = 0; slot < cNombreSlotsUtilisateurs; ++slot)
    ::Liberer(FTabBaseUtilisateur[slot]);
  LibererEtNil(FInfoSecours);
}

void TBasesUtilisateurs::Liberer()
{
  if (GBasesUtilisateurs)
  {
    delete GBasesUtilisateurs;
    GBasesUtilisateurs = nullptr;
  }
}

TInfoUtilisateurLogue* TBasesUtilisateurs::InfoUtilisateurLogueDefaut()
{
  if (GInfoDefaut)
    return GInfoDefaut;
  // No application level yet: a plain default, so that no query answers nil.
  TBasesUtilisateurs& bases = Instance();
  if (!bases.FInfoSecours)
    bases.FInfoSecours = Creer<TInfoUtilisateurLogue>(nullptr, ML_ModeAdministratif);
  return bases.FInfoSecours;
}

Boolean TBasesUtilisateurs::Enregistrer(TBaseUtilisateur* ABase)
{
  if (!ABase || ABase->IxBaseUtilisateur() < 0 || ABase->IxBaseUtilisateur() > cSlotApplication)
    return false;
  Integer slot = ABase->IxBaseUtilisateur();
  TBasesUtilisateurs& bases = Instance();
  if (bases.FTabBaseUtilisateur[slot] != ABase)
    ::Liberer(bases.FTabBaseUtilisateur[slot]);
  bases.FTabBaseUtilisateur[slot] = ABase;
  return slot == cSlotApplication;
}

void TBasesUtilisateurs::Retirer(Integer ASlot)
{
  TBasesUtilisateurs* bases = Existante();
  if (!bases || ASlot < 0 || ASlot > cSlotApplication)
    return;
  if (bases->FTabBaseUtilisateur[ASlot] && ASlot != cSlotApplication)
  {
    Integer enCharge = cSlotApplication;
    if (ASlot != 0 && bases->FTabBaseUtilisateur[0])
      enCharge = 0;
    GetInfoUtilisateurLogue(enCharge)->MemoriserStatut();
  }
  bases->FTabBaseUtilisateur[ASlot] = nullptr;
}

TBaseUtilisateur* TBasesUtilisateurs::GetBaseUtilisateurS(Integer AIxBaseUtilisateur)
{
  return Instance().FTabBaseUtilisateur[SlotLu(AIxBaseUtilisateur)];
}

TInfoUtilisateurLogue* TBasesUtilisateurs::LoginDirectZIDAppli()
{
  TBaseUtilisateur* base = GetBaseUtilisateurS(cSlotApplication);
  return base ? base->LoginDirect() : InfoUtilisateurLogueDefaut();
}

TInfoUtilisateurLogue* TBasesUtilisateurs::LoginDialogZID(Boolean AVerifMDPSeulement, const String& AStrMessage,
                                                          Integer AIxBaseUtilisateur, Boolean ASilencieuxEtPasse)
{
  TBaseUtilisateur* base = GetBaseUtilisateurS(AIxBaseUtilisateur);
  return base ? base->LoginDialog(AVerifMDPSeulement, AStrMessage, ASilencieuxEtPasse) : InfoUtilisateurLogueDefaut();
}

TInfoUtilisateurLogue* TBasesUtilisateurs::LoginLocalBase(Integer AIBase, const String& AStrMessage)
{
  if (AIBase >= 0 && AIBase < cSlotApplication)
    if (TBaseUtilisateur* base = GetBaseUtilisateurS(AIBase))
      return base->LoginLocal(AStrMessage);
  return InfoUtilisateurLogueDefaut();
}

TInfoUtilisateurLogue* TBasesUtilisateurs::GetInfoUtilisateurLogue(Integer AIxBaseUtilisateur)
{
  TBaseUtilisateur* base = GetBaseUtilisateurS(AIxBaseUtilisateur);
  return base ? base->InfoUtilisateurLogue() : InfoUtilisateurLogueDefaut();
}

void TBasesUtilisateurs::GetLoginUtilisateur(Integer AIxBaseUtilisateur, TypeLoginChiffre& ALogin)
{
  GetInfoUtilisateurLogue(AIxBaseUtilisateur)->Login(ALogin);
}

Boolean TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(Cardinal ANumeroProfilServeur,
                                                                  Cardinal& ADelaiDeconnexion,
                                                                  Integer AIxBaseUtilisateur)
{
  TInfoUtilisateurLogue* info = GetInfoUtilisateurLogue(AIxBaseUtilisateur);
  if (info->EstLoginProfesseur() || !info->EstLogue())
    return false;
  TypeGroupeUtilisateurs groupe{};
  if (!info->GroupeDansProfil(ANumeroProfilServeur, groupe))
    return false;
  ADelaiDeconnexion = groupe.DeconnexionAuto ? groupe.DelaiDeconnexion : 0;
  return true;
}

Boolean TBasesUtilisateurs::MotDePasseZIDNonVide()
{
  TypeUtilisateur superviseur{};
  return UtilisateurZID(superviseur) != 0 && !ValeurVide(superviseur.MotDePasse);
}

namespace {
Cardinal LireUtilisateur(Cardinal (TXiUtilisateur::*ANumero)() const, TypeUtilisateur& AUtilisateur)
{
  AUtilisateur = TypeUtilisateur{};
  TXiUtilisateur* table = TableUtilisateurs();
  if (!table)
    return 0;
  Cardinal numero = (table->*ANumero)();
  if (numero == 0 || !table->ChercherArticle(numero, AUtilisateur))
  {
    AUtilisateur = TypeUtilisateur{};
    return 0;
  }
  return numero;
}
} // namespace

Cardinal TBasesUtilisateurs::UtilisateurZID(TypeUtilisateur& AUtilisateur)
{
  return LireUtilisateur(&TXiUtilisateur::NumeroSuperviseur, AUtilisateur);
}

Cardinal TBasesUtilisateurs::UtilisateurZID()
{
  TypeUtilisateur u{};
  return UtilisateurZID(u);
}

Cardinal TBasesUtilisateurs::UtilisateurInvite(TypeUtilisateur& AUtilisateur)
{
  return LireUtilisateur(&TXiUtilisateur::NumeroInvite, AUtilisateur);
}

Cardinal TBasesUtilisateurs::UtilisateurInvite()
{
  TypeUtilisateur u{};
  return UtilisateurInvite(u);
}

Boolean TBasesUtilisateurs::ModifierMotDePasseUtilisateur(const TypeLoginChiffre& aLogin,
                                                          const TypeMotDePasseChiffre& ANouveauMotDePasse,
                                                          Boolean AForcerModification)
{
  TXiUtilisateur* table = TableUtilisateurs();
  // A login never set names nobody; looking it up would fail to decipher it.
  if (!table || aLogin.ValeurChiffree().empty())
    return false;
  Cardinal numero = table->UtilisateurDeLogin(aLogin);
  if (numero == 0)
    return false;
  return ModifierMotDePasseParNumero(numero, ANouveauMotDePasse, AForcerModification);
}

Boolean TBasesUtilisateurs::GroupeUtilisateursEstSuperGroupe(const TypeGroupeUtilisateurs& AGroupeUtilisateurs)
{
  return AGroupeUtilisateurs.Autorisations == GA_Admin;
}

TInfoUtilisateurLogue* CreerInfoUtilisateurLogue(TClasseInfoUtilisateurLogue AClasseInfo,
                                                 const TypeInfosLoginUtilisateur& AInfos, TBaseUtilisateur* ABase)
{
  if (!AClasseInfo)
    AClasseInfo = &FabriqueInfoUtilisateurLogue<TInfoUtilisateurLogue>;
  TInfoUtilisateurLogue* info = AClasseInfo->DepuisInfos(ABase, AInfos);
  info->AttacherA(ABase);
  return info;
}

TInfoUtilisateurLogue* CreerInfoUtilisateurLogueDefaut(TClasseInfoUtilisateurLogue AClasseInfo, TypeModeDeLogin AMode,
                                                       TBaseUtilisateur* ABase, TypeStatutConnection AStatut)
{
  TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(AMode);
  infos.ConnexionObtenue = AStatut;
  return CreerInfoUtilisateurLogue(AClasseInfo, infos, ABase);
}

void DecouperTexte(const String& ATexte, Char ASeparateur, std::vector<String>& AListe)
{
  std::size_t i = 0;
  const std::size_t n = ATexte.size();
  while (i < n)
  {
    while (i < n && ATexte[i] == ASeparateur)
      ++i;
    std::size_t debut = i;
    while (i < n && ATexte[i] != ASeparateur)
      ++i;
    AListe.push_back(ATexte.substr(debut, i - debut));
    ++i; // the separator that ends the piece
  }
}

#include "engine/users/BaseUtilisateurs.h"

#include "engine/tables/TransactionsXi.h"
#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/Format.h"

#include <algorithm>

namespace {
constexpr TTypeInfo InfoTypeGenreAutorisation = InfoTypeEnumeration<TypeGenreAutorisation>("TypeGenreAutorisation",
                                                                                           GA_Admin, GA_Consult);
constexpr TTypeInfo InfoTypeGenreUtilisateur = InfoTypeEnumeration<TypeGenreUtilisateur>(
  "TypeGenreUtilisateur", GU_SuperUtilisateur, GU_Standard);
constexpr TTypeInfo InfoTypeEtatNubrel = InfoTypeEnumeration<TypeEtatNubrel>("TypeEtatNubrel", ENB_DemandeCreation,
                                                                             ENB_DemandeSuppression);
Integer ComparerChampLogin(const void* a, const void* b)
{
  return TypeLoginChiffre::ComparateurLogin(*static_cast<const TypeLoginChiffre*>(a),
                                            *static_cast<const TypeLoginChiffre*>(b));
}

String RognerEspaces(const String& texte)
{
  const auto debut = texte.find_first_not_of(u' ');
  if (debut == String::npos)
    return String();
  const auto fin = texte.find_last_not_of(u' ');
  return texte.substr(debut, fin - debut + 1);
}

// Snapshots of the tables' extra state, put back by a rollback.
class TEtatGroupes : public TEtatXiClientServeur
{
  XI_DECLARER_CLASSE(TEtatGroupes, TEtatXiClientServeur)
  Cardinal NumeroGroupeAdmin = 0;
};

class TEtatUtilisateurs : public TEtatXiClientServeur
{
  XI_DECLARER_CLASSE(TEtatUtilisateurs, TEtatXiClientServeur)
  TypeEnsembleCardinal Proteges;
  Cardinal NumeroSuperviseur = 0;
  Cardinal NumeroInvite = 0;
};

class TEtatProfils : public TEtatXiClientServeur
{
  XI_DECLARER_CLASSE(TEtatProfils, TEtatXiClientServeur)
  Cardinal NumeroProfilUnique = 0;
};
} // namespace

// --- Enumerations ---

const TDescriptionEnumeration& DecrireEnumeration(const TypeGenreAutorisation*)
{
  static const TDescriptionEnumeration d{&InfoTypeGenreAutorisation,
                                         {u"GA_Admin", u"GA_Modif", u"GA_ModifRestreinte", u"GA_Consult"}};
  return d;
}

const TDescriptionEnumeration& DecrireEnumeration(const TypeGenreUtilisateur*)
{
  static const TDescriptionEnumeration d{&InfoTypeGenreUtilisateur,
                                         {u"GU_SuperUtilisateur", u"GU_Invite", u"GU_ENT", u"GU_SSO", u"GU_Standard"}};
  return d;
}

const TDescriptionEnumeration& DecrireEnumeration(const TypeEtatNubrel*)
{
  static const TDescriptionEnumeration d{&InfoTypeEtatNubrel,
                                         {u"ENB_DemandeCreation", u"ENB_EchecCreation", u"ENB_Normal",
                                          u"ENB_DemandeModification", u"ENB_EchecModification", u"ENB_Fantome",
                                          u"ENB_DemandeSuppression"}};
  return d;
}

String TexteEtatNubrel(TypeEtatNubrel AEtat)
{
  switch (AEtat)
  {
  case ENB_DemandeCreation:
    return RS_NubrelNonActive;
  case ENB_EchecCreation:
    return RS_ErreurActivationNubrel;
  case ENB_Normal:
    return RS_NubrelActif;
  case ENB_DemandeModification:
    return RS_ModificationNubrel;
  case ENB_EchecModification:
    return RS_EchecModificationNubrel;
  case ENB_Fantome:
    return RS_NubrelFantome;
  case ENB_DemandeSuppression:
    return RS_SuppressionNubrel;
  }
  LeverErreurEtendue();
}

// --- Records ---

const TDescriptionRecord& DecrireRecord(const TypeAdresseSocket*)
{
  static const TDescriptionRecord d{
    "TypeAdresseSocket",
    {Champ(u"Famille", &TypeAdresseSocket::Famille), Champ(u"Port", &TypeAdresseSocket::Port),
     Champ(u"Adresse", &TypeAdresseSocket::Adresse), Champ(u"Reserve", &TypeAdresseSocket::Reserve)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeNubrel*)
{
  static const TDescriptionRecord d{"TypeNubrel",
                                    {Champ(u"Ident", &TypeNubrel::Ident), Champ(u"Email", &TypeNubrel::Email),
                                     Champ(u"MotDePasse", &TypeNubrel::MotDePasse), Champ(u"Guid", &TypeNubrel::Guid),
                                     Champ(u"Etat", &TypeNubrel::Etat), Champ(u"Details", &TypeNubrel::Details),
                                     Champ(u"Synchronise", &TypeNubrel::Synchronise)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeGroupeUtilisateurs*)
{
  using G = TypeGroupeUtilisateurs;
  static const TDescriptionRecord d{
    "TypeGroupeUtilisateurs",
    {Champ(u"Ident", &G::Ident), Champ(u"Nom", &G::Nom), Champ(u"Autorisations", &G::Autorisations),
     Champ(u"Droits", &G::Droits), Champ(u"DeconnexionAuto", &G::DeconnexionAuto),
     Champ(u"DelaiDeconnexion", &G::DelaiDeconnexion), Champ(u"Synchronise", &G::Synchronise),
     Champ(u"NumeroNubrel", &G::NumeroNubrel), Champ(u"DroitsORVO", &G::DroitsORVO)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeUtilisateur*)
{
  using U = TypeUtilisateur;
  static const TDescriptionRecord d{
    "TypeUtilisateur",
    {Champ(u"Ident", &U::Ident), Champ(u"GenreUtilisateur", &U::GenreUtilisateur), Champ(u"Civilite", &U::Civilite),
     Champ(u"Nom", &U::Nom), Champ(u"Prenom", &U::Prenom), Champ(u"LoginUtilisateur", &U::LoginUtilisateur),
     Champ(u"MotDePasse", &U::MotDePasse), Champ(u"MDPModifiable", &U::MDPModifiable),
     Champ(u"AdminPotentiel", &U::AdminPotentiel), Champ(u"Email", &U::Email),
     Champ(u"NumTelephoneFixe", &U::NumTelephoneFixe), Champ(u"NumTelephonePortable", &U::NumTelephonePortable),
     Champ(u"IdentifiantLDAP", &U::IdentifiantLDAP), Champ(u"IdentifiantCAS", &U::IdentifiantCAS),
     Champ(u"NumeroNubrel", &U::NumeroNubrel), Champ(u"Synchronise", &U::Synchronise)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeProfilServeur*)
{
  using P = TypeProfilServeur;
  static const TDescriptionRecord d{
    "TypeProfilServeur",
    {Champ(u"Ident", &P::Ident), Champ(u"Nom", &P::Nom), Champ(u"PortTcpEcoute", &P::PortTcpEcoute),
     Champ(u"BaseAssociee", &P::BaseAssociee), Champ(u"PosteHote", &P::PosteHote),
     Champ(u"AdresseHote", &P::AdresseHote), Champ(u"Charge", &P::Charge), Champ(u"EnService", &P::EnService),
     Champ(u"Iconifier", &P::Iconifier), Champ(u"DemarrerEnService", &P::DemarrerEnService),
     Champ(u"HeureActivation", &P::HeureActivation, &InfoTypeTDateTime), Champ(u"Synchronise", &P::Synchronise)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAffectationUtilisateur*)
{
  using A = TypeAffectationUtilisateur;
  static const TDescriptionRecord d{"TypeAffectationUtilisateur",
                                    {Champ(u"Ident", &A::Ident), Champ(u"NumeroProfilServeur", &A::NumeroProfilServeur),
                                     Champ(u"NumeroGroupeUtilisateurs", &A::NumeroGroupeUtilisateurs),
                                     Champ(u"NumeroUtilisateur", &A::NumeroUtilisateur),
                                     Champ(u"Synchronise", &A::Synchronise)}};
  return d;
}

// --- Synchronisation shared by the tables ---

template <class T>
void TXiUtilisateurs_<T>::DesynchroniserTout()
{
  std::vector<Cardinal> numeros;
  for (Cardinal n : this->Numeros())
    numeros.push_back(n);
  T contenu{};
  for (Cardinal n : numeros)
  {
    this->LireArticle(n, contenu);
    contenu.Synchronise = false;
    this->ModifierArticle(n, contenu);
  }
}

template <class T>
void TXiUtilisateurs_<T>::SupprimerNonSynchronises()
{
  std::vector<Cardinal> numeros;
  for (Cardinal n : this->Numeros())
    numeros.push_back(n);
  T contenu{};
  for (Cardinal n : numeros)
  {
    this->LireArticle(n, contenu);
    if (!contenu.Synchronise)
      this->SupprimerArticle(n);
  }
}

template <class T>
void TXiUtilisateurs_<T>::FusionnerDepuis(TXiUtilisateurs_* ASource)
{
  if (!ASource)
    throw EArgumentException(RS_TableSourceNonAssignee);
  std::vector<Cardinal> numeros;
  for (Cardinal n : ASource->Numeros())
    numeros.push_back(n);
  T contenu{};
  for (Cardinal n : numeros)
  {
    ASource->LireArticle(n, contenu);
    TraduireReferences(contenu, ASource);
    const Cardinal existant = this->NumeroDepuisIdent(contenu.Ident);
    if (existant != 0)
      this->ModifierArticle(existant, contenu);
    else if (this->AjouterArticle(contenu) != 0 && contenu.Ident > this->DernierIdent())
      // The ident counter moves past the idents brought in, so that a later
      // creation does not reuse one.
      this->DefinirDernierIdent(contenu.Ident);
  }
}

template <class T>
Cardinal TXiUtilisateurs_<T>::TraduireNumero(const TXiClientServeur_* ASourceTable, TXiClientServeur_* ADestTable,
                                             Cardinal ANumero)
{
  if (ANumero == 0 || !ASourceTable || !ADestTable || !ASourceTable->ArticleExiste(ANumero))
    return 0;
  const Cardinal ident = ASourceTable->IdentDepuisNumero(ANumero);
  return ident == 0 ? 0 : ADestTable->NumeroDepuisIdent(ident);
}

template class TXiUtilisateurs_<TypeNubrel>;
template class TXiUtilisateurs_<TypeGroupeUtilisateurs>;
template class TXiUtilisateurs_<TypeUtilisateur>;
template class TXiUtilisateurs_<TypeProfilServeur>;
template class TXiUtilisateurs_<TypeAffectationUtilisateur>;

// --- Online-service accounts ---

TXiNubrel_Base::TXiNubrel_Base(Boolean AOption) : TXiUtilisateurs_<TypeNubrel>(AOption)
{
  IndexEtat = DeclarerIndex(false, {u"Etat"});
}

void TXiNubrel_Base::DefautContenu(TypeNubrel& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.Synchronise = true;
}

TXiNubrel::TXiNubrel(Boolean AOption) : TXiNubrel_Base(AOption)
{
}

TypeEtatNubrel TXiNubrel::EtatDe(Cardinal ANumero) const
{
  TypeNubrel n{};
  return ChercherArticle(ANumero, n) ? n.Etat : ENB_DemandeCreation;
}

// --- Groups ---

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(Boolean AOption, TXiNubrel* ANubrel)
  : TXiUtilisateursProtegeables_<TypeGroupeUtilisateurs>(AOption), FNubrel(ANubrel)
{
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexAutorisations = DeclarerIndex(false, {u"Autorisations"});
  IndexNubrel = DeclarerIndex(false, {u"NumeroNubrel"});
}

void TXiGroupeUtilisateurs::DefautContenu(TypeGroupeUtilisateurs& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.Autorisations = GA_Modif;
  AContenu.DelaiDeconnexion = 900;
  AContenu.Synchronise = true;
}

void TXiGroupeUtilisateurs::DeclarerReferencements()
{
  inherited::DeclarerReferencements();
  Referencer(u"NumeroNubrel", FNubrel, true);
}

void TXiGroupeUtilisateurs::Vider()
{
  inherited::Vider();
  FNumeroGroupeAdmin = 0;
}

TEtatXi* TXiGroupeUtilisateurs::CreerEtat() const
{
  return ::Creer<TEtatGroupes>();
}

void TXiGroupeUtilisateurs::SauverEtat(TEtatXi& AEtat) const
{
  inherited::SauverEtat(AEtat);
  static_cast<TEtatGroupes&>(AEtat).NumeroGroupeAdmin = FNumeroGroupeAdmin;
}

void TXiGroupeUtilisateurs::CopierEtat(const TEtatXi& ASource)
{
  inherited::CopierEtat(ASource);
  FNumeroGroupeAdmin = static_cast<const TEtatGroupes&>(ASource).NumeroGroupeAdmin;
}

// --- Users ---

TXiUtilisateur::TXiUtilisateur(Boolean AOption, TXiNubrel* ANubrel)
  : TXiUtilisateursProtegeables_<TypeUtilisateur>(AOption), FNubrel(ANubrel)
{
  // Before the index: logins match without regard to case or accents.
  TInfosChamps::GetInfoChamp(GetInfosChamps(), u"LoginUtilisateur")->SetComparateur(&ComparerChampLogin);
  IndexLogin = DeclarerIndex(true, {u"LoginUtilisateur"});
  IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  IndexGenre = DeclarerIndex(false, {u"GenreUtilisateur"});
  IndexNubrel = DeclarerIndex(false, {u"NumeroNubrel"});
  IndexIdentifiantCAS = DeclarerIndex(false, {u"IdentifiantCAS"});
}

void TXiUtilisateur::DefautContenu(TypeUtilisateur& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.GenreUtilisateur = GU_Standard;
  AContenu.LoginUtilisateur.SetValeurEnClair(u"");
  AContenu.MotDePasse.SetValeurEnClair(u"");
  AContenu.AdminPotentiel = true;
  AContenu.Synchronise = true;
}

void TXiUtilisateur::DeclarerReferencements()
{
  inherited::DeclarerReferencements();
  Referencer(u"NumeroNubrel", FNubrel, true);
}

Cardinal TXiUtilisateur::UtilisateurDeLogin(const TypeLoginChiffre& ALogin)
{
  TypeUtilisateur cle{};
  cle.LoginUtilisateur = ALogin;
  const Cardinal numero = ChercherArticleParIndex(IndexLogin, cle, 0);
  if (numero == 0)
    return 0;
  if (ALogin.ModeComparaison() != (ocIgnorerCasse | ocIgnorerAccents) && !cle.LoginUtilisateur.MemeValeurQue(ALogin))
    return 0;
  return numero;
}

void TXiUtilisateur::NomAffichage(Cardinal ANumero, String& ATexte)
{
  ATexte.clear();
  TypeUtilisateur u{};
  if (!ChercherArticle(ANumero, u))
    return;
  if (!u.Nom.empty())
    ATexte = RognerEspaces(Format(u"%s %s %s", {u.Civilite, u.Nom, u.Prenom}));
  else
    ATexte = u.LoginUtilisateur.GetValeurEnClair();
}

void TXiUtilisateur::Vider()
{
  inherited::Vider();
  FNumeroSuperviseur = 0;
  FNumeroInvite = 0;
  FProteges.Clear();
}

void TXiUtilisateur::TraduireReferences(TypeUtilisateur& AContenu, TXiUtilisateurs_<TypeUtilisateur>* ASource)
{
  auto* source = static_cast<TXiUtilisateur*>(ASource);
  AContenu.NumeroNubrel = TraduireNumero(source->FNubrel, FNubrel, AContenu.NumeroNubrel);
}

TEtatXi* TXiUtilisateur::CreerEtat() const
{
  return ::Creer<TEtatUtilisateurs>();
}

void TXiUtilisateur::SauverEtat(TEtatXi& AEtat) const
{
  inherited::SauverEtat(AEtat);
  auto& etat = static_cast<TEtatUtilisateurs&>(AEtat);
  etat.Proteges = FProteges;
  etat.NumeroSuperviseur = FNumeroSuperviseur;
  etat.NumeroInvite = FNumeroInvite;
}

void TXiUtilisateur::CopierEtat(const TEtatXi& ASource)
{
  inherited::CopierEtat(ASource);
  const auto& etat = static_cast<const TEtatUtilisateurs&>(ASource);
  FProteges = etat.Proteges;
  FNumeroSuperviseur = etat.NumeroSuperviseur;
  FNumeroInvite = etat.NumeroInvite;
}

// --- Server profiles ---

TXiProfilServeur::TXiProfilServeur(Boolean AOption) : TXiUtilisateurs_<TypeProfilServeur>(AOption)
{
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexPort = DeclarerIndex(true, {u"PortTcpEcoute"});
  IndexEnServiceCharge = DeclarerIndex(false, {u"EnService", u"Charge"});
}

void TXiProfilServeur::DefautContenu(TypeProfilServeur& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.Iconifier = false;
  AContenu.DemarrerEnService = false;
  AContenu.Synchronise = true;
}

void TXiProfilServeur::Vider()
{
  inherited::Vider();
  FNumeroProfilUnique = 0;
}

TEtatXi* TXiProfilServeur::CreerEtat() const
{
  return ::Creer<TEtatProfils>();
}

void TXiProfilServeur::SauverEtat(TEtatXi& AEtat) const
{
  inherited::SauverEtat(AEtat);
  static_cast<TEtatProfils&>(AEtat).NumeroProfilUnique = FNumeroProfilUnique;
}

void TXiProfilServeur::CopierEtat(const TEtatXi& ASource)
{
  inherited::CopierEtat(ASource);
  if (FModeProfilUnique)
    FNumeroProfilUnique = static_cast<const TEtatProfils&>(ASource).NumeroProfilUnique;
}

// --- Assignments ---

TXiAffectationUtilisateur::TXiAffectationUtilisateur(Boolean AOption, TXiGroupeUtilisateurs* AGroupes,
                                                     TXiUtilisateur* AUtilisateurs, TXiProfilServeur* AProfils)
  : TXiUtilisateurs_<TypeAffectationUtilisateur>(AOption), FGroupes(AGroupes), FUtilisateurs(AUtilisateurs),
    FProfils(AProfils)
{
  IndexProfilUtilisateur = DeclarerIndex(true, {u"NumeroProfilServeur", u"NumeroUtilisateur"});
  IndexGroupe = DeclarerIndex(false, {u"NumeroGroupeUtilisateurs"});
  IndexUtilisateur = DeclarerIndex(false, {u"NumeroUtilisateur"});
}

void TXiAffectationUtilisateur::DefautContenu(TypeAffectationUtilisateur& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.Synchronise = true;
}

void TXiAffectationUtilisateur::DeclarerReferencements()
{
  inherited::DeclarerReferencements();
  Referencer(u"NumeroProfilServeur", FProfils, false);
  Referencer(u"NumeroUtilisateur", FUtilisateurs, false);
  Referencer(u"NumeroGroupeUtilisateurs", FGroupes, false);
}

void TXiAffectationUtilisateur::AffectationsDuGroupe(Cardinal AGroupe, TypeListeCardinal& AListe)
{
  AListe.Clear();
  TypeAffectationUtilisateur cle{};
  cle.NumeroGroupeUtilisateurs = AGroupe;
  for (Cardinal n : ChercherNumeros(IndexGroupe, cle, 0))
    AListe.Append(n);
}

void TXiAffectationUtilisateur::UtilisateursDuGroupeDansProfil(Cardinal AGroupe, Cardinal AProfil,
                                                               TypeListeCardinal& AListe)
{
  AListe.Clear();
  TypeAffectationUtilisateur cle{};
  cle.NumeroGroupeUtilisateurs = AGroupe;
  TIterateur it;
  if (!OuvrirParcoursSurCle(IndexGroupe, cle, 0, it))
    return;
  TypeAffectationUtilisateur a{};
  while (ParcoursSuivantArticle(it, a) && a.NumeroGroupeUtilisateurs == AGroupe)
    if (a.NumeroProfilServeur == AProfil)
      AListe.Append(a.NumeroUtilisateur);
}

Boolean TXiAffectationUtilisateur::AffectationDe(Cardinal AUtilisateur, Cardinal AProfil,
                                                 TypeAffectationUtilisateur& AAffectation)
{
  TypeAffectationUtilisateur cle{};
  cle.NumeroProfilServeur = AProfil;
  cle.NumeroUtilisateur = AUtilisateur;
  if (ChercherArticleParIndex(IndexProfilUtilisateur, cle, 0) == 0)
  {
    AAffectation = TypeAffectationUtilisateur{};
    return false;
  }
  AAffectation = cle;
  return true;
}

Cardinal TXiAffectationUtilisateur::GroupeDansProfil(Cardinal AUtilisateur, Cardinal AProfil)
{
  if (AUtilisateur != 0 && AUtilisateur == FUtilisateurs->NumeroSuperviseur())
    return FGroupes->NumeroGroupeAdmin();
  TypeAffectationUtilisateur a{};
  return AffectationDe(AUtilisateur, AProfil, a) ? a.NumeroGroupeUtilisateurs : 0;
}

Cardinal TXiAffectationUtilisateur::LireGroupeDansProfil(Cardinal AUtilisateur, Cardinal AProfil,
                                                         TypeGroupeUtilisateurs& AGroupe)
{
  AGroupe = TypeGroupeUtilisateurs{};
  const Cardinal groupe = GroupeDansProfil(AUtilisateur, AProfil);
  if (groupe != 0)
    FGroupes->ChercherArticle(groupe, AGroupe);
  return groupe;
}

TypeGenreAutorisation TXiAffectationUtilisateur::AutorisationDansProfil(Cardinal AUtilisateur, Cardinal AProfil)
{
  if (!FUtilisateurs->ArticleExiste(AUtilisateur))
    return GA_Consult;
  TypeGroupeUtilisateurs g{};
  if (AUtilisateur == FUtilisateurs->NumeroSuperviseur())
    return FGroupes->ChercherArticle(FGroupes->NumeroGroupeAdmin(), g) ? g.Autorisations : GA_Consult;
  TypeAffectationUtilisateur a{};
  if (!AffectationDe(AUtilisateur, AProfil, a) || !FGroupes->ChercherArticle(a.NumeroGroupeUtilisateurs, g))
    return GA_Consult;
  return g.Autorisations;
}

Boolean TXiAffectationUtilisateur::EstAdministrateurDansProfil(Cardinal AUtilisateur, Cardinal AProfil)
{
  if (AUtilisateur == 0 || AUtilisateur == FUtilisateurs->NumeroInvite())
    return false;
  if (AUtilisateur == FUtilisateurs->NumeroSuperviseur())
    return true;
  TypeAffectationUtilisateur a{};
  TypeGroupeUtilisateurs g{};
  return AffectationDe(AUtilisateur, AProfil, a) && FGroupes->ChercherArticle(a.NumeroGroupeUtilisateurs, g) &&
         g.Autorisations == GA_Admin;
}

void TXiAffectationUtilisateur::TraduireReferences(TypeAffectationUtilisateur& AContenu,
                                                   TXiUtilisateurs_<TypeAffectationUtilisateur>* ASource)
{
  auto* source = static_cast<TXiAffectationUtilisateur*>(ASource);
  AContenu.NumeroProfilServeur = TraduireNumero(source->FProfils, FProfils, AContenu.NumeroProfilServeur);
  AContenu.NumeroGroupeUtilisateurs = TraduireNumero(source->FGroupes, FGroupes, AContenu.NumeroGroupeUtilisateurs);
  AContenu.NumeroUtilisateur = TraduireNumero(source->FUtilisateurs, FUtilisateurs, AContenu.NumeroUtilisateur);
}

// --- The base ---

TBaseXiUtilisateurs::TBaseXiUtilisateurs(Integer AIndiceBase, Boolean AOption) : TBaseXi(AIndiceBase), FOption(AOption)
{
}

void TBaseXiUtilisateurs::CreerTables()
{
  FNubrel = ::Creer<TXiNubrel>(FOption);
  AjouterTable(FNubrel);
  FUtilisateurs = ::Creer<TXiUtilisateur>(FOption, FNubrel);
  AjouterTable(FUtilisateurs);
  FGroupes = ::Creer<TXiGroupeUtilisateurs>(FOption, FNubrel);
  AjouterTable(FGroupes);
  FProfils = ::Creer<TXiProfilServeur>(FOption);
  AjouterTable(FProfils);
  FAffectations = ::Creer<TXiAffectationUtilisateur>(FOption, FGroupes, FUtilisateurs, FProfils);
  AjouterTable(FAffectations);
}

void TBaseXiUtilisateurs::DesynchroniserBase()
{
  FNubrel->DesynchroniserTout();
  FUtilisateurs->DesynchroniserTout();
  FGroupes->DesynchroniserTout();
  FProfils->DesynchroniserTout();
  FAffectations->DesynchroniserTout();
}

void TBaseXiUtilisateurs::SupprimerNonSynchronisesBase()
{
  FNubrel->SupprimerNonSynchronises();
  FUtilisateurs->SupprimerNonSynchronises();
  FGroupes->SupprimerNonSynchronises();
  FProfils->SupprimerNonSynchronises();
  FAffectations->SupprimerNonSynchronises();
}

void TBaseXiUtilisateurs::FusionnerBaseDepuis(TBaseXiUtilisateurs* ASource)
{
  if (!ASource)
    throw EArgumentException(RS_ObjetBaseNonAssigne);
  FNubrel->FusionnerDepuis(ASource->FNubrel);
  FUtilisateurs->FusionnerDepuis(ASource->FUtilisateurs);
  FGroupes->FusionnerDepuis(ASource->FGroupes);
  FProfils->FusionnerDepuis(ASource->FProfils);
  FAffectations->FusionnerDepuis(ASource->FAffectations);
}

// --- Program-wide access ---

void GetGestionBaseUtilisateurs(Intf<IGestionBaseUtilisateurs>& AIntf)
{
  try
  {
    AIntf = GetExtension<IGestionBaseUtilisateurs>();
  }
  catch (...)
  {
    AIntf = nullptr;
  }
}

namespace {
TBaseXiUtilisateurs* BaseUtilisateursEnregistree()
{
  Intf<IGestionBaseUtilisateurs> gestion;
  GetGestionBaseUtilisateurs(gestion);
  return gestion ? gestion->GetBaseUtilisateurs() : nullptr;
}

template <class F>
auto TableEnregistree(F AAcces) -> decltype(AAcces(static_cast<TBaseXiUtilisateurs*>(nullptr)))
{
  try
  {
    TBaseXiUtilisateurs* base = BaseUtilisateursEnregistree();
    return base ? AAcces(base) : nullptr;
  }
  catch (...)
  {
    return nullptr;
  }
}

// Callers only learn whether the call went through.
template <class F>
Boolean AppelerServiceUtilisateur(F AAppel)
{
  try
  {
    TBaseXiUtilisateurs* base = BaseUtilisateursEnregistree();
    if (!base)
      return false;
    Intf<IServiceUtilisateur> service;
    GetServiceUtilisateur(base->Proxies(), service);
    if (!service)
      return false;
    AAppel(*service);
    return true;
  }
  catch (...)
  {
    return false;
  }
}
} // namespace

TXiUtilisateur* TableUtilisateurs()
{
  return TableEnregistree([](TBaseXiUtilisateurs* b) { return b->Utilisateurs(); });
}

TXiGroupeUtilisateurs* TableGroupesUtilisateurs()
{
  return TableEnregistree([](TBaseXiUtilisateurs* b) { return b->Groupes(); });
}

TXiProfilServeur* TableProfilsServeurs()
{
  return TableEnregistree([](TBaseXiUtilisateurs* b) { return b->Profils(); });
}

TXiAffectationUtilisateur* TableAffectationsUtilisateurs()
{
  return TableEnregistree([](TBaseXiUtilisateurs* b) { return b->Affectations(); });
}

TXiNubrel* TableNubrel()
{
  return TableEnregistree([](TBaseXiUtilisateurs* b) { return b->Nubrel(); });
}

void GetServiceUtilisateur(TListeServicesBaseXi* AProxies, Intf<IServiceUtilisateur>& AService)
{
  AService = nullptr;
  if (!AProxies)
    throw EArgumentException(RS_BaseSansProxiesServices);
  Intf<IInterface> service;
  AProxies->GetService(IServiceUtilisateur::IID, service);
  if (service)
    AService = service.Query<IServiceUtilisateur>();
}

Boolean ModifierNomUtilisateur(Cardinal ANumero, const String& ANom)
{
  return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierNom(ANumero, ANom); });
}

Boolean ModifierLoginUtilisateur(Cardinal ANumero, const TypeLoginChiffre& ALogin)
{
  return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierLogin(ANumero, ALogin); });
}

Boolean ModifierAdminPotentielUtilisateur(Cardinal ANumero, Boolean AAdminPotentiel)
{
  return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierAdminPotentiel(ANumero, AAdminPotentiel); });
}

Boolean ModifierMDPModifiableUtilisateur(Cardinal ANumero, Boolean AMDPModifiable)
{
  return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierMDPModifiable(ANumero, AMDPModifiable); });
}

Boolean SupprimerUtilisateur(Cardinal ANumero)
{
  return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.Supprimer(ANumero); });
}

Boolean ModifierMotDePasseParNumero(Cardinal ANumero, const TypeMotDePasseChiffre& AMotDePasse, Boolean AForcer)
{
  try
  {
    TXiUtilisateur* table = TableUtilisateurs();
    TypeUtilisateur u{};
    if (!table || !table->ChercherArticle(ANumero, u))
      return false;
    if (!AForcer && !u.MDPModifiable)
      return false;
  }
  catch (...)
  {
    return false;
  }
  return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierMotDePasse(ANumero, AMotDePasse); });
}

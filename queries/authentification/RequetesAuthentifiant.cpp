#include "queries/authentification/RequetesAuthentifiant.h"

#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"
#include "queries/authentification/ChaineAleatoire.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
// Without the characters below 33 at both ends, as a login is stored.
String RognerLogin(StringView ATexte)
{
  std::size_t debut = 0;
  std::size_t fin = ATexte.size();
  while (debut < fin && ATexte[debut] < u'!')
    ++debut;
  while (fin > debut && ATexte[fin - 1] < u'!')
    --fin;
  return String(ATexte.substr(debut, fin - debut));
}

// The logins of one kind other than one record, deciphered once, so that
// many candidates are tried against them without deciphering the table
// again. Each is compared under its own mode, as a stored login compares.
class TLoginsPris
{
public:
  TLoginsPris(TXiAuthentifiant* AAuthentifiants, TypeGenreAuthentifiant AGenre, Cardinal ANumeroPropre)
  {
    if (!AAuthentifiants)
      return;
    for (Cardinal n : AAuthentifiants->Numeros())
    {
      const TypeAuthentifiant* a = AAuthentifiants->Contenu(n);
      if (!a || n == ANumeroPropre || a->GenreAuthentifiant != AGenre || a->Login.ValeurChiffree().empty())
        continue;
      const Cardinal mode = a->Login.ModeComparaison();
      FLogins.emplace_back(a->Login.GetValeurEnClair(), mode);
      FParMode[mode].emplace(HacherTexte(FLogins.back().first, mode), FLogins.size() - 1);
    }
  }

  Boolean Contient(StringView ALogin) const
  {
    const String login = RognerLogin(ALogin);
    for (const auto& [mode, hachages] : FParMode)
    {
      auto [debut, fin] = hachages.equal_range(HacherTexte(login, mode));
      for (auto i = debut; i != fin; ++i)
        if (ComparerChaines(FLogins[i->second].first, login, mode) == 0)
          return true;
    }
    return false;
  }

private:
  std::vector<std::pair<String, Cardinal>> FLogins;
  std::unordered_map<Cardinal, std::unordered_multimap<std::uint64_t, std::size_t>> FParMode;
};

// Digits from 0 to 8 appended until the text has ALongueur characters.
void CompleterParChiffres(String& ATexte, Integer ALongueur)
{
  while (static_cast<Integer>(ATexte.size()) < ALongueur)
    ATexte += static_cast<Char>(u'0' + EntierAleatoire(8));
}

String ParAscii(StringView ATexte)
{
  return AsciiVersChaine(ConvertirVersAscii(ATexte));
}
} // namespace

TRequetesAuthentifiant::TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants,
                                               const TParametresConfiguration* AConfiguration,
                                               TypeGenreConnexion AGenreConnexion)
  : FAuthentifiants(AAuthentifiants), FConfiguration(AConfiguration), FGenreConnexion(AGenreConnexion)
{
}

Integer TRequetesAuthentifiant::LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre)
{
  return AGenre == GAut_ENT ? 16 : 5;
}

String TRequetesAuthentifiant::NormaliserNom(StringView ANom)
{
  String r = AnsiUpperCase(ANom);
  std::erase_if(r, [](Char c) { return c == u'-' || c == u'_' || c == u',' || c == u'\''; });
  return r;
}

Boolean TRequetesAuthentifiant::LoginExiste(StringView ALogin, TypeGenreAuthentifiant AGenre, Cardinal ANumeroPropre)
{
  return TLoginsPris(FAuthentifiants, AGenre, ANumeroPropre).Contient(ALogin);
}

void TRequetesAuthentifiant::GenererLoginNomPrenom(TypeGenreAuthentifiant AGenre, StringView ANom,
                                                   TypeLoginChiffre& ALogin, Cardinal APersonne, StringView APrenom)
{
  ALogin = TypeLoginChiffre();
  const Integer longueur = LongueurMinimaleLogin(AGenre);
  String texte = NormaliserNom(ANom);
  if (static_cast<Integer>(texte.size()) < longueur)
  {
    const String prenom = NormaliserNom(APrenom);
    texte += prenom.substr(0, static_cast<std::size_t>(longueur) - texte.size());
    CompleterParChiffres(texte, longueur);
  }
  RendreLoginUnique(ParAscii(texte), AGenre, ALogin, APersonne);
}

void TRequetesAuthentifiant::GenererLoginInitiales(TypeGenreAuthentifiant AGenre, StringView ANom,
                                                   TypeLoginChiffre& ALogin, Cardinal APersonne, StringView APrenom)
{
  ALogin = TypeLoginChiffre();
  String texte = NormaliserNom(ANom).substr(0, 3) + NormaliserNom(APrenom).substr(0, 2);
  CompleterParChiffres(texte, LongueurMinimaleLogin(AGenre));
  RendreLoginUnique(ParAscii(texte), AGenre, ALogin, APersonne);
}

void TRequetesAuthentifiant::GenererLoginAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin)
{
  const TLoginsPris pris(FAuthentifiants, AGenre, 0);
  String login;
  for (Integer essai = 0; essai < cNombreEssaisLogin; ++essai)
  {
    login = ChaineAleatoire(LongueurMinimaleLogin(AGenre), true, AGenre == GAut_ENT);
    if (!pris.Contient(login))
      break;
  }
  ALogin.SetValeurEnClair(login);
}

void TRequetesAuthentifiant::RendreLoginUnique(StringView ATexte, TypeGenreAuthentifiant AGenre,
                                               TypeLoginChiffre& ALogin, Cardinal APersonne)
{
  const Cardinal propre = APersonne != 0 ? NumeroAuthentifiant(APersonne, AGenre) : 0;
  const TLoginsPris pris(FAuthentifiants, AGenre, propre);
  String login(ATexte);
  for (Integer i = 1; i <= cNombreEssaisLogin; ++i)
  {
    if (!pris.Contient(login))
    {
      ALogin.SetValeurEnClair(login);
      return;
    }
    login = String(ATexte) + IntToStr(i);
  }
  throw EExceptionLoginUnique(String(RS_ImpossibleGenererIdentifiantUnique));
}

void TRequetesAuthentifiant::GenererLoginDePersonne(Cardinal APersonne, TypeModeCalculLogin AMode,
                                                    TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre)
{
  String nom;
  String prenom;
  NomEtPrenom(APersonne, nom, prenom);
  switch (AMode)
  {
  case MCL_Nom:
    GenererLoginNomPrenom(AGenre, nom, ALogin, APersonne, prenom);
    break;
  case MCL_3LettresNomEt2LettresPrenom:
    GenererLoginInitiales(AGenre, nom, ALogin, APersonne, prenom);
    break;
  case MCL_Aleatoire:
    GenererLoginAleatoire(AGenre, ALogin);
    break;
  }
}

void TRequetesAuthentifiant::LoginInitial(StringView ANom, StringView APrenom, TypeLoginChiffre& ALogin,
                                          Cardinal APersonne, TypeGenreAuthentifiant AGenre)
{
  switch (AGenre)
  {
  case GAut_Fenmor:
    GenererLoginNomPrenom(AGenre, ANom, ALogin, APersonne, APrenom);
    break;
  case GAut_ENT:
    GenererLoginAleatoire(AGenre, ALogin);
    break;
  case GAut_CAS:
    ALogin = TypeLoginChiffre();
    break;
  case GAut_Quorvel:
    GenererLoginNomPrenom(AGenre, ANom, ALogin, APersonne, u"");
    break;
  }
}

Integer TRequetesAuthentifiant::LongueurMinimaleMotDePasse() const
{
  return FConfiguration ? FConfiguration->TailleMinMotDePasse() : -1;
}

void TRequetesAuthentifiant::GenererMotDePasse(Integer ANombre, TypeMotDePasseChiffre& AMotDePasse)
{
  const Integer minimum = LongueurMinimaleMotDePasse();
  if (minimum >= 0 && ANombre < minimum)
    ANombre = minimum;
  AMotDePasse.SetValeurEnClair(ChaineAleatoire(ANombre, true, true));
}

void TRequetesAuthentifiant::InitialiserMotDePasse(TypeGenreAuthentifiant AGenre, TypeMotDePasseChiffre& AMotDePasse)
{
  switch (AGenre)
  {
  case GAut_Fenmor:
    GenererMotDePasse(cLongueurMotDePasseParDefaut, AMotDePasse);
    break;
  case GAut_ENT:
  case GAut_CAS:
  case GAut_Quorvel:
    AMotDePasse = TypeMotDePasseChiffre();
    break;
  }
}

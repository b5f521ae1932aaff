#include "datamodel/scheduling/PrefsOptim.h"

namespace {
}

const TDescriptionRecord& DecrireRecord(const TypePrefsOptim*)
{
  static const TDescriptionRecord d{
    "TypePrefsOptim",
    {Champ(u"Ident", &TypePrefsOptim::Ident), Champ(u"GenreRessource", &TypePrefsOptim::GenreRessource),
     Champ(u"NumeroRessource", &TypePrefsOptim::NumeroRessource), Champ(u"Preference", &TypePrefsOptim::Preference),
     Champ(u"NbTrous", &TypePrefsOptim::NbTrous)}};
  return d;
}

TXiPrefsOptim::TXiPrefsOptim(TXiClasse* AClasses, TXiProfesseur* AProfesseurs)
  : FClasses(AClasses), FProfesseurs(AProfesseurs)
{
  DeclarerTableDeMemeType<TXiPrefsOptim>(AClasses, AProfesseurs);
  IndexRessource = DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource"});
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info, u"GenreRessource",
                    u"NumeroRessource", false);
}

void TXiPrefsOptim::DefautContenu(TypePrefsOptim& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.Preference = paoAucune;
  AContenu.NbTrous = 2;
}

Cardinal TXiPrefsOptim::PreferenceDeRessource(TypeGenreRessource AGenre, Cardinal ARessource)
{
  TypePrefsOptim cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return ChercherNumero(IndexRessource, cle, 0);
}

TCardinalDynArray TXiPrefsOptim::PreferencesDeRessource(Cardinal ARessource, TypeGenreRessource AGenre)
{
  const Cardinal preference = PreferenceDeRessource(AGenre, ARessource);
  return preference != 0 ? TCardinalDynArray{preference} : TCardinalDynArray{};
}

void TXiPrefsOptim::LirePreference(TypeGenreRessource AGenre, Cardinal ARessource, TypePrefsOptim& APreference)
{
  APreference = ContenuParDefaut();
  APreference.GenreRessource = AGenre;
  APreference.NumeroRessource = ARessource;
  if (const TypePrefsOptim* stockee = Contenu(PreferenceDeRessource(AGenre, ARessource)))
    APreference = *stockee;
}

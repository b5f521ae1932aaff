#include "datamodel/scheduling/PrefsOptim.h"

namespace {
using P = TypePrefsOptim;
}

const TDescriptionRecord& DecrireRecord(const TypePrefsOptim*)
{
  static const TDescriptionRecord d{"TypePrefsOptim",
                                    {Champ(u"Ident", &P::Ident), Champ(u"GenreRessource", &P::GenreRessource),
                                     Champ(u"NumeroRessource", &P::NumeroRessource),
                                     Champ(u"Preference", &P::Preference), Champ(u"NbTrous", &P::NbTrous)}};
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
  P cle{};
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
  if (const P* stockee = Contenu(PreferenceDeRessource(AGenre, ARessource)))
    APreference = *stockee;
}

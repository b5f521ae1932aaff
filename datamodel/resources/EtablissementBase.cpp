#include "datamodel/resources/EtablissementBase.h"

const TDescriptionRecord& DecrireRecord(const TypeEtablissementBase*)
{
  using E = TypeEtablissementBase;
  static const TDescriptionRecord d{
    "TypeEtablissementBase",
    {Champ(u"Ident", &E::Ident), Champ(u"Rang", &E::Rang), Champ(u"NumeroEtablissement", &E::NumeroEtablissement)}};
  return d;
}

TXiEtablissementBase::TXiEtablissementBase()
{
  DeclarerTableDeMemeType<TXiEtablissementBase>();
  IndexRang = DeclarerIndexAvecFiltre({u"Rang"}, [](const TypeEtablissementBase& AContenu) {
    return AContenu.Rang == Et_Principal ? modeUnique : modeNonIndexe;
  });
}

Cardinal TXiEtablissementBase::EtablissementDeRang(TypeRangEtablissement ARang)
{
  if (ARang != Et_Principal)
    return 0;
  TypeEtablissementBase cle{};
  cle.Rang = ARang;
  return ChercherNumero(IndexRang, cle, 1);
}

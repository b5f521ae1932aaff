#include "datamodel/timetable/Ponderation.h"

#include <bit>
#include <cstdint>

namespace {
// Exact: equal bit patterns are equal, otherwise the ordinary order.
Integer ComparerCoefficients(const void* A, const void* B)
{
  const Double a = TXiPonderation::CoefficientDeContenu(*static_cast<const TypePonderation*>(A));
  const Double b = TXiPonderation::CoefficientDeContenu(*static_cast<const TypePonderation*>(B));
  if (std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b))
    return 0;
  return a < b ? -1 : (b < a ? 1 : 0);
}
} // namespace

const TDescriptionRecord& DecrireRecord(const TypePonderation*)
{
  static const TDescriptionRecord d{
    "TypePonderation",
    {Champ(u"Ident", &TypePonderation::Ident), Champ(u"Numerateur", &TypePonderation::Numerateur),
     Champ(u"Denominateur", &TypePonderation::Denominateur), Champ(u"DepuisSTSWEB", &TypePonderation::DepuisSTSWEB)}};
  return d;
}

TXiPonderation::TXiPonderation() : TXiFen<TypePonderation>(1)
{
  DeclarerTableDeMemeType<TXiPonderation>();
  IndexNumerateurDenominateur = DeclarerIndex(true, {u"Numerateur", u"Denominateur"});
  IndexCoefficient = DeclarerIndexFonction(false, u"Coefficient", &ComparerCoefficients);
  ProtegerReserves(true, true);
  FProtegees = ::Creer<TEnsembleNumerosArticles>(this);
}

Boolean TXiPonderation::SuppressionAutorisee(Cardinal ANumero)
{
  return !EstPonderationProtegee(ANumero) && inherited::SuppressionAutorisee(ANumero);
}

Double TXiPonderation::CoefficientDeContenu(const TypePonderation& AContenu)
{
  return AContenu.Denominateur == 0 ? 0 : AContenu.Numerateur / AContenu.Denominateur;
}

Double TXiPonderation::CoefficientPonderation(Cardinal ANumero) const
{
  const TypePonderation* p = Contenu(ANumero);
  return p ? CoefficientDeContenu(*p) : 1.0;
}

void TXiPonderation::DureePonderee(const TypeDuree& ADuree, Cardinal APonderation, TypeDuree& AResultat) const
{
  const TypePonderation* p = Contenu(APonderation);
  AResultat = p ? ADuree * CoefficientDeContenu(*p) : ADuree;
}

Cardinal TXiPonderation::PonderationDe(Double ANumerateur, Double ADenominateur)
{
  TypePonderation cle{};
  cle.Numerateur = ANumerateur;
  cle.Denominateur = ADenominateur;
  return ChercherNumero(IndexNumerateurDenominateur, cle, 0);
}

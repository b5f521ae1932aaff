#include "datamodel/resources/PartieDeClasse.h"

const TDescriptionRecord& DecrireRecord(const TypePartieDeClasse*)
{
  using P = TypePartieDeClasse;
  static const TDescriptionRecord d{
    "TypePartieDeClasse",
    {Champ(u"Ident", &P::Ident), Champ(u"Nom", &P::Nom), Champ(u"Effectif", &P::Effectif),
     Champ(u"HorsEnseignement", &P::HorsEnseignement), Champ(u"NumeroClasse", &P::NumeroClasse),
     Champ(u"NumeroPartition", &P::NumeroPartition), Champ(u"NumeroDivisionGEP", &P::NumeroDivisionGEP),
     Champ(u"NomDivisionGEP", &P::NomDivisionGEP), Champ(u"GenerationAutomatique", &P::GenerationAutomatique),
     Champ(u"ValeurGeneration", &P::ValeurGeneration), Champ(u"Fantomitude", &P::Fantomitude)}};
  return d;
}

TXiPartieDeClasse_Base::TXiPartieDeClasse_Base(TXiClasse* AClasses, TXiDivisionGEP* ADivisionsGEP,
                                               TXiMatiere* AMatieres, TXiPartition* APartitions)
  : TXiFen<TypePartieDeClasse>(1), FClasses(AClasses), FDivisionsGEP(ADivisionsGEP), FMatieres(AMatieres),
    FPartitions(APartitions)
{
  DeclarerTableDeMemeType<TXiPartieDeClasse>(AClasses, ADivisionsGEP, AMatieres, APartitions);
  IndexPartitionNom = DeclarerIndex(true, {u"NumeroPartition", u"Nom"});
  IndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
  IndexDivisionGEP = DeclarerIndex(false, {u"NumeroDivisionGEP"});
  IndexGeneration = DeclarerIndex(false, {u"GenerationAutomatique", u"ValeurGeneration"});
  Reference(u"NumeroClasse", FClasses, false);
  Reference(u"NumeroDivisionGEP", FDivisionsGEP, true);
  Reference(u"NumeroPartition", FPartitions, true);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreGenerationAutomatiquePartie*>(nullptr)).Info,
                    u"GenerationAutomatique", u"ValeurGeneration", false);
  ProtegerReserves(true, true);
}

TCardinalDynArray TXiPartieDeClasse_Base::PartiesDeLaClasse(Cardinal AClasse)
{
  TypePartieDeClasse cle{};
  cle.NumeroClasse = AClasse;
  return ChercherNumeros(IndexClasse, cle, 1);
}

TCardinalDynArray TXiPartieDeClasse_Base::PartiesDeLaPartition(Cardinal APartition)
{
  TypePartieDeClasse cle{};
  cle.NumeroPartition = APartition;
  return ChercherNumeros(IndexPartitionNom, cle, 1);
}

Cardinal TXiPartieDeClasse::PartieDeNom(Cardinal APartition, const String& ANom)
{
  TypePartieDeClasse cle{};
  cle.NumeroPartition = APartition;
  cle.Nom = ANom;
  const Cardinal numero = ChercherNumero(IndexPartitionNom, cle, 0);
  return numero != 0 && NomDeLaPartie(numero) == ANom ? numero : 0;
}

TCardinalDynArray TXiPartieDeClasse::PartiesDeLaDivisionGEP(Cardinal ADivision)
{
  return NumerosParChamp(IndexDivisionGEP, &TypePartieDeClasse::NumeroDivisionGEP, ADivision);
}

TCardinalDynArray TXiPartieDeClasse::PartiesGenereesPourMatiere(Cardinal AMatiere)
{
  TypePartieDeClasse cle{};
  cle.GenerationAutomatique = GAPMatiere;
  cle.ValeurGeneration = AMatiere;
  return ChercherNumeros(IndexGeneration, cle, 2);
}

TCardinalDynArray TXiPartieDeClasse::PartiesDeLaClasseHorsPartition(Cardinal AClasse, Cardinal APartition)
{
  TCardinalDynArray parties = PartiesDeLaClasse(AClasse);
  std::erase_if(parties,
                [this, APartition](Cardinal APartie) { return NumeroPartitionDeLaPartie(APartie) == APartition; });
  return parties;
}

TypeGenerationPartie TXiPartieDeClasse::GenerationDeLaPartie(Cardinal APartie) const
{
  const TypePartieDeClasse* p = Contenu(APartie);
  return p ? TypeGenerationPartie{p->GenerationAutomatique, p->ValeurGeneration} : TypeGenerationPartie{GAPAucun, 0};
}

TypeEnsembleCardinal TXiPartieDeClasse::AutresPartiesDeLaClasse(Cardinal APartie)
{
  TypeEnsembleCardinal parties;
  if (const TypePartieDeClasse* p = Contenu(APartie))
  {
    parties.Assign(PartiesDeLaClasse(p->NumeroClasse));
    parties.Remove(APartie);
  }
  return parties;
}

TypeEnsembleCardinal TXiPartieDeClasse::PartiesSoeurs(Cardinal APartie)
{
  TypeEnsembleCardinal parties;
  if (const TypePartieDeClasse* p = Contenu(APartie))
  {
    parties.Assign(PartiesDeLaPartition(p->NumeroPartition));
    parties.Remove(APartie);
  }
  return parties;
}

Boolean TXiPartieDeClasse::EstPartieGaev(Cardinal APartie) const
{
  const Cardinal partition = NumeroPartitionDeLaPartie(APartie);
  return partition != 0 && FPartitions && FPartitions->EstGaev(partition);
}

TypeEnsembleCardinal TXiPartieDeClasse::PartiesGaevDeLaClasse(Cardinal AClasse)
{
  TypeEnsembleCardinal parties;
  for (Cardinal partie : PartiesDeLaClasse(AClasse))
    if (EstPartieGaev(partie))
      parties.Add(partie);
  return parties;
}

Boolean TXiPartieDeClasse::EstPartieGenereeParDalmire(Cardinal APartie) const
{
  const TypePartieDeClasse* p = Contenu(APartie);
  return p && (p->GenerationAutomatique == GAPDalmireNonGAEV || p->GenerationAutomatique == GADalmireGAEV);
}

Boolean TXiPartieDeClasse::EstPartieGenereeAutomatiquement(Cardinal APartie) const
{
  const TypePartieDeClasse* p = Contenu(APartie);
  return p && p->GenerationAutomatique >= GAPMatiere && p->GenerationAutomatique <= GADalmireGAEV;
}

#include "datamodel/resources/Partition.h"

const TDescriptionRecord& DecrireRecord(const TypePartition*)
{
  using P = TypePartition;
  static const TDescriptionRecord d{
    "TypePartition",
    {Champ(u"Ident", &P::Ident), Champ(u"Nom", &P::Nom), Champ(u"NumeroClasse", &P::NumeroClasse),
     Champ(u"CouleurParties", &P::CouleurParties), Champ(u"GenerationAutomatique", &P::GenerationAutomatique),
     Champ(u"Gaev", &P::Gaev)}};
  return d;
}

TXiPartition_Base::TXiPartition_Base(TXiClasse* AClasses) : FClasses(AClasses)
{
  DeclarerTableDeMemeType<TXiPartition>(AClasses);
  IndexClasseNom = DeclarerIndex(true, {u"NumeroClasse", u"Nom"});
  IndexGeneration = DeclarerIndex(false, {u"GenerationAutomatique"});
  Reference(u"NumeroClasse", FClasses, false);
  if (TXiClasse* classes = FClasses)
    ValeurInterdite(u"NumeroClasse", [classes] { return classes->ClasseVide(); });
}

void TXiPartition::DefautContenu(TypePartition& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.NumeroClasse = FClasses ? FClasses->ClasseVide() : 0;
  AContenu.GenerationAutomatique = GAPAucun;
  AContenu.Gaev = false;
}

Cardinal TXiPartition::PartitionDeNom(Cardinal AClasse, const String& ANom)
{
  TypePartition cle{};
  cle.NumeroClasse = AClasse;
  cle.Nom = ANom;
  const Cardinal numero = ChercherNumero(IndexClasseNom, cle, 0);
  return numero != 0 && NomDeLaPartition(numero) == ANom ? numero : 0;
}

TCardinalDynArray TXiPartition::PartitionsDeLaClasse(Cardinal AClasse)
{
  TypePartition cle{};
  cle.NumeroClasse = AClasse;
  return ChercherNumeros(IndexClasseNom, cle, 1);
}

Integer TXiPartition::NombrePartitionsGaev()
{
  Integer nombre = 0;
  TIterateur it;
  OuvrirParcours(it);
  while (ParcoursSuivant(it))
    if (it.Article()->Contenu.Gaev)
      ++nombre;
  return nombre;
}

Cardinal TXiPartition::PremierePartitionDeGeneration(Cardinal AClasse, TypeGenreGenerationAutomatiquePartie AGeneration)
{
  for (Cardinal partition : PartitionsDeLaClasse(AClasse))
    if (GenerationDeLaPartition(partition) == AGeneration)
      return partition;
  return 0;
}

TypeEnsembleCardinal TXiPartition::PartitionsDedoublementDeLaClasse(Cardinal AClasse)
{
  TypeEnsembleCardinal partitions;
  for (Cardinal partition : PartitionsDeLaClasse(AClasse))
    if (GenerationDeLaPartition(partition) == GAPDedoublement)
      partitions.Add(partition);
  return partitions;
}

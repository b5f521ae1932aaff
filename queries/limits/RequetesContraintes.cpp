#include "queries/limits/RequetesContraintes.h"

#include <algorithm>

namespace {

// Occurrences are counted as stored; a negative count means none.
Cardinal OccurrencesRequetesContraintes(Integer ANombre)
{
  return static_cast<Cardinal>(std::max(ANombre, 0));
}

// The fields a class's and a teacher's constraints share, copied by name.
template <class C>
void CopierLimitesCommunes(const C& AContraintes, TypeContraintesRessource& AResultat)
{
  AResultat.TravailEnDemiJournee = AContraintes.TravailEnDemiJournee;
  AResultat.MaxHeuresParJour = AContraintes.MaxHeuresParJour;
  AResultat.MaxHeuresMatin = AContraintes.MaxHeuresMatin;
  AResultat.MaxHeuresApresMidi = AContraintes.MaxHeuresApresMidi;
  AResultat.MaxMatinsTravailles = AContraintes.MaxMatinsTravailles;
  AResultat.MaxApresMidisTravailles = AContraintes.MaxApresMidisTravailles;
  AResultat.JoursEcourtesAuPlusTotGarantis = AContraintes.JoursEcourtesAuPlusTotGarantis;
  AResultat.NombreHeuresEcourteesAuPlusTot = AContraintes.NombreHeuresEcourteesAuPlusTot;
  AResultat.JoursEcourtesAuPlusTardGarantis = AContraintes.JoursEcourtesAuPlusTardGarantis;
  AResultat.NombreHeuresEcourteesAuPlusTard = AContraintes.NombreHeuresEcourteesAuPlusTard;
  AResultat.JoursConcernesDemiPension = AContraintes.JoursConcernesDemiPension;
}

} // namespace

TRequetesContraintes::TRequetesContraintes(TXiProfesseur* AProfesseurs,
                                           TXiContraintesProfesseur* AContraintesProfesseurs, TXiClasse* AClasses,
                                           TXiContraintesClasse* AContraintesClasses, TXiGroupe* AGroupes,
                                           TXiPartieDeClasse* AParties, TXiSalle* ASalles)
  : FProfesseurs(AProfesseurs), FContraintesProfesseurs(AContraintesProfesseurs), FClasses(AClasses),
    FContraintesClasses(AContraintesClasses), FGroupes(AGroupes), FParties(AParties), FSalles(ASalles)
{
}

TypeContraintesProfesseur TRequetesContraintes::ContraintesProfesseur(Cardinal AProfesseur) const
{
  if (const TypeProfesseur* professeur = FProfesseurs->Contenu(AProfesseur))
    if (const TypeContraintesProfesseur* contraintes = FContraintesProfesseurs->Contenu(professeur->NumeroContraintes))
      return *contraintes;
  return FContraintesProfesseurs->ContenuParDefaut();
}

TypeContraintesClasse TRequetesContraintes::ContraintesClasse(Cardinal AClasse) const
{
  if (const TypeClasse* classe = FClasses->Contenu(AClasse))
    if (const TypeContraintesClasse* contraintes = FContraintesClasses->Contenu(classe->NumeroContraintes))
      return *contraintes;
  return FContraintesClasses->ContenuParDefaut();
}

void TRequetesContraintes::RemplirClasse(Cardinal AClasse, TypeContraintesRessource& AResultat) const
{
  AResultat.Genre = TypeGenreRessource::Classe;
  AResultat.NumeroArticle = AClasse;
  AResultat.NombreDOccurences = 1;
  CopierLimitesCommunes(ContraintesClasse(AClasse), AResultat);
}

TypeContraintesRessource TRequetesContraintes::ContraintesRessource(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  TypeContraintesRessource resultat;
  switch (AGenre)
  {
  case TypeGenreRessource::Professeur:
    if (const TypeProfesseur* professeur = FProfesseurs->Contenu(ANumero))
    {
      resultat.Genre = AGenre;
      resultat.NumeroArticle = ANumero;
      resultat.NombreDOccurences = OccurrencesRequetesContraintes(professeur->NombreDOccurences);
      const TypeContraintesProfesseur contraintes = ContraintesProfesseur(ANumero);
      CopierLimitesCommunes(contraintes, resultat);
      resultat.JoursLibresGarantis = contraintes.JoursLibresGarantis;
      resultat.DemiJoursLibresGarantis = contraintes.DemiJoursLibresGarantis;
    }
    break;
  case TypeGenreRessource::Groupe:
    if (FGroupes->Contenu(ANumero))
    {
      resultat.Genre = AGenre;
      resultat.NumeroArticle = ANumero;
      resultat.NombreDOccurences = 1;
    }
    break;
  case TypeGenreRessource::Classe:
    if (FClasses->Contenu(ANumero))
      RemplirClasse(ANumero, resultat);
    break;
  case TypeGenreRessource::PartieDivision:
    if (const TypePartieDeClasse* partie = FParties->Contenu(ANumero))
    {
      // The part's own Genre is not kept: it reads as its class.
      if (FClasses->Contenu(partie->NumeroClasse))
        RemplirClasse(partie->NumeroClasse, resultat);
      resultat.NumeroArticle = ANumero;
      resultat.NombreDOccurences = 1;
    }
    break;
  case TypeGenreRessource::Salle:
    if (const TypeSalle* salle = FSalles->Contenu(ANumero))
    {
      resultat.Genre = AGenre;
      resultat.NumeroArticle = ANumero;
      resultat.NombreDOccurences = OccurrencesRequetesContraintes(salle->NombreDOccurences);
    }
    break;
  }
  return resultat;
}

Boolean TRequetesContraintes::TravailEnDemiJournee(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).TravailEnDemiJournee;
}

Cardinal TRequetesContraintes::MaxHeuresParJour(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).MaxHeuresParJour;
}

Cardinal TRequetesContraintes::MaxHeuresMatin(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).MaxHeuresMatin;
}

Cardinal TRequetesContraintes::MaxHeuresApresMidi(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).MaxHeuresApresMidi;
}

Cardinal TRequetesContraintes::MaxMatinsTravailles(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).MaxMatinsTravailles;
}

Cardinal TRequetesContraintes::MaxApresMidisTravailles(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).MaxApresMidisTravailles;
}

Cardinal TRequetesContraintes::JoursLibresGarantis(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).JoursLibresGarantis;
}

Cardinal TRequetesContraintes::DemiJoursLibresGarantis(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).DemiJoursLibresGarantis;
}

Cardinal TRequetesContraintes::JoursEcourtesAuPlusTotGarantis(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).JoursEcourtesAuPlusTotGarantis;
}

Cardinal TRequetesContraintes::NombreHeuresEcourteesAuPlusTot(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).NombreHeuresEcourteesAuPlusTot;
}

Cardinal TRequetesContraintes::JoursEcourtesAuPlusTardGarantis(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).JoursEcourtesAuPlusTardGarantis;
}

Cardinal TRequetesContraintes::NombreHeuresEcourteesAuPlusTard(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).NombreHeuresEcourteesAuPlusTard;
}

TypeJoursSemaine TRequetesContraintes::JoursConcernesDemiPension(TypeGenreRessource AGenre, Cardinal ANumero) const
{
  return ContraintesRessource(AGenre, ANumero).JoursConcernesDemiPension;
}

#include "datamodel/scheduling/ArticlesInitiauxPlacement.h"

void TGestionnaireArticlesInitiauxMotifAbsenceRessource::CreerArticlesSysteme(Boolean)
{
  const struct
  {
    TypeOrigineCreationMotifAbsenceRessource Origine;
    const TChaineRessource* Libelle;
  } predefinis[] = {{OCMAR_Pre_Maladie, &RS_MotifMaladie},
                    {OCMAR_Pre_GardeEnfant, &RS_MotifGardeEnfant},
                    {OCMAR_Pre_EvenementFamilial, &RS_MotifEvenementFamilial},
                    {OCMAR_Pre_ConvenancePersonnel, &RS_MotifConvenancePersonnelle},
                    {OCMAR_Pre_Examens, &RS_MotifExamens},
                    {OCMAR_Pre_Autres, &RS_MotifAutres},
                    {OCMAR_Pre_FormationEtConcours, &RS_MotifFormationsEtConcours},
                    {OCMAR_Pre_Syndicat, &RS_MotifSyndicat},
                    {OCMAR_Pre_FunctionsElectives, &RS_MotifFonctionsElectives},
                    {OCMAR_Pre_ReunionsInternes, &RS_MotifReunionsInternes},
                    {OCMAR_Pre_SortiePedagogique, &RS_MotifSortiePedagogique}};
  for (const auto& p : predefinis)
  {
    Cardinal motif = FTable->MotifDOrigine(p.Origine);
    if (motif == 0)
    {
      TypeMotifAbsenceRessource m = FTable->ContenuParDefaut();
      m.OrigineCreation = p.Origine;
      m.Libelle = String(*p.Libelle);
      motif = FTable->Creer(m);
    }
    FTable->NoterMotifStandard(p.Origine, motif);
  }
}

void TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource::CreerArticlesSysteme(Boolean)
{
  Cardinal vide = FTable->ArticleDOrigine(OCRAMR_Vide);
  if (vide == 0)
  {
    TypeRelationAssouplissementMatiereRessource r = FTable->ContenuParDefaut();
    r.OrigineCreation = OCRAMR_Vide;
    r.Diagnostic = DiagAucun;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = FClasses->ClasseVide();
    r.NumeroMatiere = FMatieres->MatiereVide();
    vide = FTable->Creer(r);
  }
  FTable->NoterArticleParDefaut(vide);
}

#include "datamodel/stored/tables/ConvertisseurMatierePasEncoreLueDlmAvant12.h"

#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Matiere.h"
#include "foundation/runtime/Format.h"

namespace {
TXiProfesseur* ProfesseursPasEncoreLus(TBaseXi* ABaseXi)
{
  return ABaseXi ? dynamic_cast<TXiProfesseur*>(ABaseXi->TableDeClasse(&TXiProfesseur::InfoClasse)) : nullptr;
}
} // namespace

TConvertisseurMatierePasEncoreLueDlmAvant12::TConvertisseurMatierePasEncoreLueDlmAvant12(TBaseXi* ABaseXi,
                                                                                         Boolean AEstBaseQuorvel)
  : TObjetInterfacable(false), FBaseXi(ABaseXi), FEstBaseQuorvel(AEstBaseQuorvel)
{
  if (TXiProfesseur* professeurs = ProfesseursPasEncoreLus(FBaseXi))
    professeurs->SuspendreVerificationReferences(true);
}

void TConvertisseurMatierePasEncoreLueDlmAvant12::NettoyerMatiereSubstitut()
{
  TXiProfesseur* professeurs = ProfesseursPasEncoreLus(FBaseXi);
  if (!professeurs)
    return;
  auto* matieres = dynamic_cast<TXiMatiere*>(FBaseXi->TableDeClasse(&TXiMatiere::InfoClasse));
  const Cardinal matiereVide = matieres ? matieres->MatiereVide() : 0;
  for (Cardinal numero : professeurs->GetNumerosArticles())
  {
    const TypeProfesseur* lu = professeurs->Contenu(numero);
    if (!lu || lu->NumeroMatierePref == matiereVide)
      continue;
    TypeProfesseur p = *lu;
    p.NumeroMatierePref = matiereVide;
    if (!professeurs->ModifierContenu(numero, &p))
      FErreurs.push_back(Format(RS_MatierePrefNonRemplacee_D, {p.Ident}));
  }
  if (FEstBaseQuorvel)
    return;
  try
  {
    professeurs->SuspendreVerificationReferences(false);
  }
  catch (const Exception& e)
  {
    // The checking stays off; what it found is said, not dropped.
    FErreurs.push_back(Format(RS_VerificationReferencesProfesseursNonRetablie_S, {e.Message()}));
  }
}

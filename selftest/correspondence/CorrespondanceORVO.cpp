#include "selftest/correspondence/CorrespondanceORVO.h"

#include "selftest/correspondence/ConteneursClasses.h"
#include "selftest/correspondence/ConteneursCours.h"
#include "selftest/correspondence/ConteneursDispo.h"
#include "selftest/correspondence/ConteneursLiens.h"
#include "selftest/correspondence/ConteneursRessources.h"

TCorrespondanceBaseXMLORVO::TCorrespondanceBaseXMLORVO(const TypeParametresXML& AParam)
  : TCorrespondanceBaseXML(Generateurs(AParam), Liens(AParam))
{
}

TGenerateursConteneurs TCorrespondanceBaseXMLORVO::Generateurs(const TypeParametresXML& AParam)
{
  using P = TypeParametreCreationXML;
  TGenerateursConteneurs generateurs;
  std::vector<TGenerateurConteneur*> avecDispo;
  auto ajouter = [&](TConteneurClass AClasse, Boolean ADispo) -> TGenerateurConteneur& {
    generateurs.push_back(CreerPossede<TGenerateurConteneur>(AClasse));
    if (ADispo)
      avecDispo.push_back(generateurs.back().get());
    return *generateurs.back();
  };
  ajouter(ClasseConteneur<TConteneurDiscipline>(), false);
  ajouter(ClasseConteneur<TConteneurMatiereORVO>(), false);
  if (AParam.Contient(P::AvecClasse))
  {
    ajouter(ClasseConteneur<TConteneurClasseORVO>(), true);
    if (AParam.Contient(P::AvecGrp))
    {
      ajouter(ClasseConteneur<TConteneurPartieDivision>(), false);
      ajouter(ClasseConteneur<TConteneurPartitionORVO>(), false);
      ajouter(ClasseConteneur<TConteneurGroupe>(), false);
    }
  }
  if (AParam.Contient(P::AvecProf))
  {
    TGenerateurConteneur& profs = ajouter(ClasseConteneur<TConteneurProfORVO>(), true);
    if (AParam.Contient(P::AvecAnonym))
      profs.AjouterParametre(u"ROT13", u"");
    if (AParam.Contient(P::AvecInfoProf))
      profs.AjouteConteneur(ClasseConteneur<TConteneurInfoProf>());
  }
  if (AParam.Contient(P::AvecSalles))
  {
    if (AParam.Contient(P::AvecGroupeSalles))
      ajouter(ClasseConteneur<TConteneurGroupeSalleORVO>(), true);
    ajouter(ClasseConteneur<TConteneurSalleORVO>(), true);
  }
  // The diagnostics are read from a base by the placement engine, which
  // is not built: a description asking for them gets none yet.
  ajouter(ClasseConteneur<TConteneurCoursORVO>(), true);
  if (AParam.Contient(P::AvecDispo))
    for (TGenerateurConteneur* g : avecDispo)
      g->AjouteConteneur(ClasseConteneur<TConteneurDispoORVO>());
  return generateurs;
}

TLiensRessources TCorrespondanceBaseXMLORVO::Liens(const TypeParametresXML& AParam)
{
  TLiensRessources liens;
  if (AParam.Contient(TypeParametreCreationXML::AvecContr))
    liens.push_back(CreerPossede<TContraintesMatieres>());
  if (AParam.Contient(TypeParametreCreationXML::AvecPlace))
    liens.push_back(CreerPossede<TContraitesPlacements>());
  return liens;
}

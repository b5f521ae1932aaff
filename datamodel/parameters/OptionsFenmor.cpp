#include "datamodel/parameters/OptionsFenmor.h"

#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"
#include "platform/settings/Registre.h"

#include <array>

namespace {
Boolean MemeMot(StringView A, StringView B)
{
  return ComparerChaines(A, B, ocIgnorerCasse) == 0;
}

// "True" / "False", also 1 / 0, any case.
TypeDeclarationOption OptionBooleenne(const Char* ANom, const Char* ADescription, Boolean TypeOptionsFenmor::*AMembre)
{
  return {ANom, ADescription, [AMembre](const TypeOptionsFenmor& O) { return String(O.*AMembre ? u"True" : u"False"); },
          [AMembre](TypeOptionsFenmor& O, StringView ATexte) {
            if (MemeMot(ATexte, u"True") || ATexte == u"1")
              O.*AMembre = true;
            else if (MemeMot(ATexte, u"False") || ATexte == u"0")
              O.*AMembre = false;
            else
              return false;
            return true;
          }};
}

// An option inside a group.
template <class G>
TypeDeclarationOption OptionBooleenneGroupe(const Char* ANom, const Char* ADescription, G TypeOptionsFenmor::*AGroupe,
                                            Boolean G::*AMembre)
{
  return {ANom, ADescription,
          [AGroupe, AMembre](const TypeOptionsFenmor& O) { return String((O.*AGroupe).*AMembre ? u"True" : u"False"); },
          [AGroupe, AMembre](TypeOptionsFenmor& O, StringView ATexte) {
            Boolean valeur;
            if (MemeMot(ATexte, u"True") || ATexte == u"1")
              valeur = true;
            else if (MemeMot(ATexte, u"False") || ATexte == u"0")
              valeur = false;
            else
              return false;
            (O.*AGroupe).*AMembre = valeur;
            return true;
          }};
}

constexpr std::array<const Char*, 3> NomsActivationVerificateur{u"TAV_ActifSurTouteVerificationBase",
                                                                u"TAV_ActifEnVerificationManuelle", u"TAV_Inactif"};
constexpr const Char* NomConserverRelation = u"PRGE_ConserverRelationGroupeEleve";

TypeDeclarationOptions CreerDeclarations()
{
  TypeDeclarationOptions d;
  d.NomOptions = u"Options FENMOR";
  d.Options = {
    OptionBooleenne(u"debug", u"active le mode de debug (accès aux menus + infos détaillées)",
                    &TypeOptionsFenmor::debug),
    OptionBooleenneGroupe(u"sauvegardeserveur.changementinterdit", u"interdit l'écriture des paramètres de sauvegarde",
                          &TypeOptionsFenmor::sauvegardeserveur, &TypeOptionsSauvegardeServeur::changementinterdit),
    OptionBooleenneGroupe(u"sauvegardeserveur.enminutes", u"fréquence sauvegarde en minutes",
                          &TypeOptionsFenmor::sauvegardeserveur, &TypeOptionsSauvegardeServeur::enminutes),
    OptionBooleenne(u"EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences",
                    u"DALMIRE - Paramètre > Abs : activer l'option qui permet de ne pas compter les DJ où l'élève "
                    u"est en stage",
                    &TypeOptionsFenmor::EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences),
    OptionBooleenneGroupe(u"ImportSconet.Commun", u"Active l'import commun ORVO DALMIRE",
                          &TypeOptionsFenmor::ImportSconet, &TypeOptionsImportSconet::Commun),
    {u"GroupesDEleves", u"Options de gestion de la relation directe Groupe Eleve",
     [](const TypeOptionsFenmor& O) {
       return O.GroupesDEleves.Contient(PRGE_ConserverRelationGroupeEleve) ? u"[" + String(NomConserverRelation) + u"]"
                                                                           : String(u"[]");
     },
     [](TypeOptionsFenmor& O, StringView ATexte) {
       if (ATexte.size() < 2 || ATexte.front() != u'[' || ATexte.back() != u']')
         return false;
       const StringView contenu = ATexte.substr(1, ATexte.size() - 2);
       if (contenu.empty())
         O.GroupesDEleves = {};
       else if (MemeMot(contenu, NomConserverRelation))
         O.GroupesDEleves = {PRGE_ConserverRelationGroupeEleve};
       else
         return false;
       return true;
     }},
    OptionBooleenne(u"LireOldDomaineCoursDalmire", u"Lire les bases avec DomaineCours brut à l'ancienne",
                    &TypeOptionsFenmor::LireOldDomaineCoursDalmire),
    OptionBooleenne(u"PasDAbsencesSurSemainesFeriees", u"Pas d'absences sur semaines completes fériées",
                    &TypeOptionsFenmor::PasDAbsencesSurSemainesFeriees),
    {u"VerificateurSuperpositionCours", u"Vérification de la suprposition des cours",
     [](const TypeOptionsFenmor& O) {
       const auto v = static_cast<std::size_t>(O.VerificateurSuperpositionCours);
       return v < NomsActivationVerificateur.size() ? String(NomsActivationVerificateur[v]) : String();
     },
     [](TypeOptionsFenmor& O, StringView ATexte) {
       for (std::size_t v = 0; v < NomsActivationVerificateur.size(); ++v)
         if (MemeMot(ATexte, NomsActivationVerificateur[v]))
         {
           O.VerificateurSuperpositionCours = static_cast<TypeActivationVerificateur>(v);
           return true;
         }
       return false;
     }},
    OptionBooleenne(u"FicheEleveCommune", u"Affichage de la fiche élève commune",
                    &TypeOptionsFenmor::FicheEleveCommune),
    OptionBooleenneGroupe(u"exportxmlversent.aveccommentairedomaine", u"ajoute en commentaire le domaine en chaine",
                          &TypeOptionsFenmor::exportxmlversent, &TypeOptionsExportXmlVersEnt::aveccommentairedomaine)};
  return d;
}
} // namespace

const TypeDeclarationOption* TypeDeclarationOptions::Trouver(StringView ANom) const
{
  for (const TypeDeclarationOption& option : Options)
    if (MemeMot(option.Nom, ANom))
      return &option;
  return nullptr;
}

const TypeDeclarationOptions& DeclarationOptionsFenmor()
{
  static const TypeDeclarationOptions d = CreerDeclarations();
  return d;
}

void AppliquerModeDebugOptionsFenmor(TypeOptionsFenmor& AOptions)
{
  if (!AOptions.debug)
    return;
  AOptions.sauvegardeserveur.changementinterdit = true;
  AOptions.sauvegardeserveur.enminutes = false;
  AOptions.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
  AOptions.exportxmlversent.aveccommentairedomaine = true;
}

namespace {
TypeOptionsFenmor OptionsFenmorAuDemarrage()
{
  TypeOptionsFenmor options;
  AppliquerModeDebugOptionsFenmor(options);
  return options;
}
} // namespace

TypeOptionsFenmor& OptionsFenmor()
{
  static TypeOptionsFenmor options = OptionsFenmorAuDemarrage();
  return options;
}

void ReinitialiserOptionsFenmor()
{
  OptionsFenmor() = OptionsFenmorAuDemarrage();
}

TStringDynArray LireOptionsFenmor(TRegistre& ARegistre, TypeOptionsFenmor& AOptions)
{
  const TypeDeclarationOptions& declarations = DeclarationOptionsFenmor();
  TStringDynArray refusees;
  for (const TypeDeclarationOption& option : declarations.Options)
  {
    const String texte = ARegistre.LireClef(declarations.NomOptions, option.Nom);
    if (ARegistre.WasError())
      continue;
    if (!option.DepuisTexte(AOptions, texte))
      refusees.push_back(Format(RS_ValeurOptionIncorrecte_SS, {option.Nom, texte}));
  }
  return refusees;
}

Boolean EcrireOptionsFenmor(TRegistre& ARegistre, const TypeOptionsFenmor& AOptions)
{
  const TypeDeclarationOptions& declarations = DeclarationOptionsFenmor();
  for (const TypeDeclarationOption& option : declarations.Options)
  {
    ARegistre.EcrireClef(declarations.NomOptions, option.Nom, option.EnTexte(AOptions));
    if (ARegistre.WasError())
      return false;
  }
  return true;
}

#include "invocation/basefile/ModulesFichiersBase.h"

#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/basefile/LectureEcritureCommandesModifications.h"
#include "invocation/basefile/NetXi.h"
#include "invocation/basefile/SerialisateurArticle.h"

std::span<const TypeModule* const> ModulesFichiersBase()
{
  static constexpr const TypeModule* modules[] = {&ModuleCommandesModification, &ModuleLectureEcritureCommandes,
                                                  &ModuleNetXi, &ModuleSerialisateurArticle};
  return modules;
}

# Copies SRC to DST unless DST exists: a user's files survive a rebuild.
if(NOT EXISTS "${DST}" AND EXISTS "${SRC}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()

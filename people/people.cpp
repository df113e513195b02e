// People: human managers and their seats, computer managers, national teams and careers.
